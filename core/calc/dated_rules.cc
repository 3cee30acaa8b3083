/*
 * Resolves a dated table in one full pass; stopping at the first match would return an outdated
 * amount.
 */
#include "core/calc/dated_rules.h"

namespace payroll {

double dated_amount(std::span<const DatedAmount> table, double before_all, Date reference) {
  double amount = before_all;
  for (const DatedAmount& entry : table)
    if (holds_from(entry.from, reference)) amount = entry.amount;
  return amount;
}

}  // namespace payroll
