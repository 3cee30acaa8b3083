/*
 * Carries one SubpayResult through the shared pay steps: full month's earnings, proration, gross,
 * tax, totals, rounding. Each step reads what the one before left in the items, so the order
 * matters.
 */
#include "variants/subpay/subpay_leave_compensation.h"

#include "core/base/numtext.h"
#include "core/calc/bonuses.h"
#include "variants/subpay/service_days.h"
#include "variants/subpay/subpay_pay_steps.h"

namespace payroll {
namespace {

namespace si = subpay_item;

constexpr int kMonthDays = 30;

double compensation_days(const SubpayRecord& r, const CalcContext& ctx,
                         const SubpayRules& rules, Prompts& prompts) {
  // Can be fractional, hence the double: 2 leave days per 30 over 291 days of service give 19.4.
  const double days = compensation_default_days(r.appointment_date(), r.release_date(),
                                                 ctx.reference, rules.leave_days_per_30);
  if (ctx.run.whole_period) return days;
  return prompts.days_worked(compensation_days_prompt(days), days);
}

}  // namespace

SubpayResult compute_subpay_leave_compensation(const SubpayRecord& record,
                                               const CalcContext& ctx, Prompts& prompts,
                                               const SubpayRules& rules) {
  SubpayResult pay;
  SubpayItems& it = pay.items;
  subpay_earnings(record, ctx, prompts, pay);
  const double days = compensation_days(record, ctx, rules, prompts);
  prorate_service(days, kMonthDays, timetable(record, ctx, rules), pay);
  employer_items_and_gross(record, pay);  // no fund, so no employer share: 15 = 11 + 12
  it[si::income_tax] = round_cents(record.income_tax() * days / kMonthDays);
  // Follows the tax because unpaid leave clears it, and precedes the totals so that they sum the
  // final deductions.
  unpaid_leave_and_alpha(record, pay);
  subpay_totals(it);
  // Needs the totals, and settles the difference through the tax: 871.80 becomes 872.00 as the tax
  // falls from 38.80 to 38.60.
  round_paid(kBonusNetUnit, it);
  instalments(true, it);
  return pay;
}

}  // namespace payroll
