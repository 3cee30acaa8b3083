#include "variants/subpay/subpay_monthly.h"

#include "core/base/numtext.h"
#include "core/calc/deductions.h"
#include "core/calc/monthly.h"
#include "variants/subpay/service_days.h"
#include "variants/subpay/subpay_funds.h"
#include "variants/subpay/subpay_pay_steps.h"

namespace payroll {
namespace {

namespace si = subpay_item;

constexpr int kMonthDays = 30;

// Item 27 on E − D, the figures the register's strike table reads back: the earnings and
// the employer supplement less the funds.
void strike_deduction(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                      SubpayResult& pay) {
  SubpayItems& it = pay.items;
  it[si::strike] = 0;
  if (!ctx.run.strikes || r.unpaid_leave() || pay.days_worked <= 0) return;
  const double s =
      prompts.strike_days(strike_days_prompt(employee_name(r.surname(), r.first_name())), 0);
  const double earned =
      it[si::partial_total] + it[si::performance_bonus] + it[si::employer_supplement];
  const double daily = round_cents((earned - fund_deductions(it)) * 1.2 / pay.days_worked);
  it[si::strike] = round_cents(daily * s);
}

// The monthly amounts withheld while anything is earned.
void copy_record_amounts(const SubpayRecord& r, SubpayItems& it) {
  if (it[si::partial_total] <= 0) return;
  it[si::overpayment] = round_cents(r.overpayment_recovery());
  it[si::postal_savings] = round_cents(r.postal_savings_loan());
  it[si::deposits_loans] = round_cents(r.deposits_loan());
}

}  // namespace

SubpayResult compute_subpay_month(const SubpayRecord& record, const CalcContext& ctx,
                                  Prompts& prompts, const SubpayRules& rules) {
  SubpayResult pay;  // every item and employer share starts at 0
  SubpayItems& it = pay.items;
  subpay_earnings(record, ctx, prompts, pay);
  const int days = service_days(record.appointment_date(), record.release_date(),
                                ctx.reference.month, ctx.reference.year);
  prorate_service(days, kMonthDays, timetable(record, ctx, rules), pay);
  fund_contributions(record, ctx, rules, pay);
  ika_contributions(record, ctx, pay);
  employer_items_and_gross(record, pay);
  strike_deduction(record, ctx, prompts, pay);
  // The hand-entered tax is a month's: a part month withholds its share of it.
  it[si::income_tax] = round_cents(record.income_tax() * days / kMonthDays);
  copy_record_amounts(record, it);
  unpaid_leave_and_alpha(record, pay);
  subpay_totals(it);
  round_paid(kMonthlyNetUnit, it);
  instalments(ctx.run.quarterly, it);
  return pay;
}

}  // namespace payroll
