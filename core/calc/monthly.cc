#include "core/calc/monthly.h"

#include "core/calc/contributions.h"
#include "core/calc/deductions.h"
#include "core/calc/earnings.h"
#include "core/calc/net.h"

namespace payroll {

PayResult compute_month(const EmployeeRecord& record, const CalcContext& ctx, Prompts& prompts) {
  PayResult pay;  // 1. every item starts at 0
  // 2. Earnings and the days worked.
  pay.branch = parse_branch(record.branch_view());
  earning_items(record, pay.branch, ctx, pay.items);
  apply_allowance_days(record.special_cases_view(), ctx, prompts, pay.items);
  apply_basic_pay_only(ctx, pay.items);
  pay.days_worked = ask_days_worked(ctx, prompts);
  // 3.–4. Proration, once, and item 11.
  prorate(pay.days_worked, ctx.period_days, pay.items);
  // 5. The bases.
  pay.allowance_a = ctx.dated().allowance_a;
  pay.bases = contribution_bases(pay.items, pay.allowance_a, ctx.reference);
  // 6. Contributions and deductions, item 13, the gross and item 15.
  contributions_and_deductions(record, ctx, prompts, pay);
  // 7.–8. Amounts copied from the record; unpaid leave and "α".
  copy_record_amounts(record, ctx, pay);
  unpaid_leave_rules(record, pay);
  // 9.–11. Totals, net to a multiple of 2.00, the half-month instalments.
  totals(pay.items);
  round_net(kMonthlyNetUnit, pay.items);
  fortnights(ctx.run.quarterly, pay.items);
  return pay;
}

}  // namespace payroll
