#include "core/calc/dated_rules.h"

#include "core/base/dates.h"

namespace payroll {

bool holds_from(Date from, Date reference) {
  // days() counts inclusively, so a count of 0 or less means `from` is strictly earlier.
  return days(from, reference) <= 0;
}

double dated_amount(std::span<const DatedAmount> table, double before_all, Date reference) {
  double amount = before_all;
  for (const DatedAmount& entry : table)
    if (holds_from(entry.from, reference)) amount = entry.amount;
  return amount;
}

}  // namespace payroll
