/*
 * Takes item 11, set by the caller, as the base, then applies deductions, leave rules and totals
 * in that order; totals sets the net, so the instalments come last.
 */
#include "core/calc/single_earning.h"

#include "core/calc/contributions.h"
#include "core/calc/deductions.h"
#include "core/calc/net.h"

namespace payroll {

void pay_single_earning(const EmployeeRecord& record, const CalcContext& ctx, Prompts& prompts,
                        PayResult& pay) {
  Items& it = pay.items;
  // Only the partial and extended bases take item 11; basic and pension are 0.
  pay.bases = Bases{0, it[item::partial_total], 0, it[item::partial_total]};
  contributions_and_deductions(record, ctx, prompts, pay);
  unpaid_leave_rules(record, pay);
  totals(it);
  it[item::first_instalment] = it[item::net];
  it[item::second_instalment] = 0;
}

}  // namespace payroll
