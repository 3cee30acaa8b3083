/*
 * Fills items 0 to 2 and 11 from the hours and the rate, then hands the result to
 * pay_single_earning for the deductions, the net and the instalments.
 */
#include "core/calc/overtime.h"

#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/calc/hourly_rates.h"
#include "core/calc/single_earning.h"

namespace payroll {

PayResult compute_overtime(const EmployeeRecord& record, CalcContext ctx, double hours,
                           const OvertimeRate& rate, Prompts& prompts) {
  // ctx is a copy, so the caller's month context keeps its own run kind and strike flag.
  ctx.run_kind = RunKind::overtime;
  ctx.run.strikes = false;
  PayResult pay;
  Items& it = pay.items;
  pay.branch = parse_branch(record.branch_view());
  const Date rate_date = with_payroll_year(rate.period_end, ctx.reference.year);
  it[item::overtime_hours] = hours;
  it[item::hourly_rate] =
      rate.front ? kFrontHourlyRate : overtime_hourly_rate(pay.branch, rate_date, ctx.startup);
  it[item::overtime_amount] = round_cents(it[item::overtime_hours] * it[item::hourly_rate]);
  // Items 0 and 1 are no money: the earnings are the overtime amount alone.
  it[item::partial_total] = it[item::overtime_amount];
  // Item 11 must be set by now, as the bases are taken from it.
  pay_single_earning(record, ctx, prompts, pay);
  return pay;
}

}  // namespace payroll
