/*
 * Turns one amount into a complete payslip result. Each entry point adjusts its own copy of the
 * context, stores its amount in item 2 and copies that to item 11. Both then run one shared
 * sequence, which fills the same result in place, so order matters: the tax step reads the
 * contributions and the gross left by the steps before it.
 */
#include "variants/subpay/subpay_single_earning.h"

#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/calc/earnings.h"
#include "core/calc/hourly_rates.h"
#include "core/calc/income_tax.h"
#include "variants/subpay/subpay_funds.h"
#include "variants/subpay/subpay_pay_steps.h"

namespace payroll {
namespace {

namespace si = subpay_item;

// D: every contribution, both ΙΚΑ shares included, the recovery and the strike deduction.
double overtime_tax_deductions(const SubpayItems& it) {
  // The gross includes ΙΚΑ's employer share, so subtracting the ΙΚΑ total cancels it: 114.55 −
  // 0.89 − 0.89 − 40.16 = 72.61, the same as 89.10 less 1.78 and the employee's 14.71.
  return round_cents(fund_deductions(it) + it[si::overpayment] + it[si::strike] + it[si::tpdy] +
                     it[si::ika_total]);
}

void pay_single_earning(const SubpayRecord& r, const CalcContext& ctx, const SubpayRules& rules,
                        SubpayResult& pay) {
  SubpayItems& it = pay.items;
  const double b = it[si::partial_total];
  // Basic stays 0 because neither run fills item 0 with salary; the whole earning is the partial
  // base.
  pay.bases = Bases{0, b, 0, 0};
  pay.insurance = InsuranceBases{b, b};
  fund_contributions(r, ctx, rules, pay);
  ika_contributions(r, ctx, pay);
  employer_items_and_gross(r, pay);
  it[si::income_tax] =
      income_tax_item(r.income_tax(), ctx, it[si::gross] - overtime_tax_deductions(it));
  unpaid_leave_and_alpha(r, pay);
  subpay_totals(it);
  // With true, all of item 36 goes to item 37 and item 38 stays 0.
  instalments(true, it);
}

}  // namespace

SubpayResult compute_subpay_overtime(const SubpayRecord& record, CalcContext ctx, double hours,
                                     const OvertimeRate& rate, Prompts&,
                                     const SubpayRules& rules) {
  ctx.run_kind = RunKind::overtime;
  ctx.run.strikes = false;
  SubpayResult pay;
  SubpayItems& it = pay.items;
  pay.branch = parse_branch(record.branch_view());
  const Date rate_date = with_payroll_year(rate.period_end, ctx.reference.year);
  // The overtime view of items 0 to 2, both programs' (items 0 and 1 are no money here).
  it[item::overtime_hours] = hours;
  // The date matters only for the built-in rate; a front rate ignores branch and date.
  it[item::hourly_rate] =
      rate.front ? kFrontHourlyRate : overtime_hourly_rate(pay.branch, rate_date, ctx.startup);
  it[item::overtime_amount] = round_cents(hours * it[item::hourly_rate]);
  it[si::partial_total] = it[item::overtime_amount];
  pay_single_earning(record, ctx, rules, pay);
  return pay;
}

SubpayResult compute_subpay_local_authority(const SubpayRecord& record, CalcContext ctx,
                                            double start_amount, Prompts& prompts,
                                            const SubpayRules& rules) {
  ctx.run_kind = RunKind::local_authority;
  SubpayResult pay;
  SubpayItems& it = pay.items;
  pay.branch = parse_branch(record.branch_view());
  pay.days_worked = ask_days_worked(ctx, prompts);
  // The fee stands where the overtime amount does, as the register's overtime slots keep it.
  it[item::overtime_amount] = round_cents(start_amount * pay.days_worked / ctx.period_days);
  it[si::partial_total] = it[item::overtime_amount];
  pay_single_earning(record, ctx, rules, pay);
  return pay;
}

}  // namespace payroll
