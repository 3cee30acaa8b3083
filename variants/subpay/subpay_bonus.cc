#include "variants/subpay/subpay_bonus.h"

#include <string>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/earnings.h"
#include "variants/subpay/service_days.h"
#include "variants/subpay/subpay_funds.h"
#include "variants/subpay/subpay_pay_steps.h"

namespace payroll {
namespace {

namespace si = subpay_item;

double bonus_days(const SubpayRecord& r, BonusKind kind, const CalcContext& ctx,
                  Prompts& prompts) {
  const int served =
      bonus_service_days(r.appointment_date(), r.release_date(), kind, ctx.reference.year);
  if (ctx.run.whole_period) return served;
  return prompts.days_worked(days_worked_prompt(served), served);
}

}  // namespace

SubpayResult compute_subpay_bonus(const SubpayRecord& record, BonusKind kind,
                                  const CalcContext& ctx, Prompts& prompts,
                                  const SubpayRules& rules) {
  SubpayResult pay;
  SubpayItems& it = pay.items;
  // Only the basic salary counts: the other earnings are not paid, so nothing is asked of
  // them. The bonus is then paid for the days of service and the hours.
  pay.branch = parse_branch(record.branch_view());
  it[si::basic_salary] = bonus_full_amount(
      basic_salary(record.pay_grade(), pay.branch, ctx.teaching_staff, ctx.reference), kind,
      ctx.reference);
  const double days = bonus_days(record, kind, ctx, prompts);
  // No holiday bonus for the marked employees; their days are still those served.
  if (contains(record.special_cases_view(), "Δ"_cp)) it[si::basic_salary] = 0;
  prorate_service(days, ctx.period_days, timetable(record, ctx, rules), pay);
  pay.bases.basic = 0;  // the bonus run's funds read the partial base alone
  fund_contributions(record, ctx, rules, pay);
  ika_contributions(record, ctx, pay);
  employer_items_and_gross(record, pay);
  it[si::income_tax] = round_cents(it[si::partial_total] * 0.10);
  unpaid_leave_and_alpha(record, pay);
  subpay_totals(it);
  round_paid(kBonusNetUnit, it);
  instalments(true, it);
  return pay;
}

}  // namespace payroll
