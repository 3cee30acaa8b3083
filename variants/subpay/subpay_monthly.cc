#include "variants/subpay/subpay_monthly.h"

#include <algorithm>
#include <string>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/numtext.h"
#include "core/calc/contributions.h"
#include "core/calc/dated_rules.h"
#include "core/calc/deductions.h"
#include "core/calc/earnings.h"
#include "core/calc/income_tax.h"
#include "core/calc/monthly.h"
#include "core/calc/net.h"
#include "core/calc/pension_funds.h"

namespace payroll {
namespace {

constexpr int kMonthDays = 30;

bool entered(Date d) { return d.year != 0; }

// Items 0 to 10 and 12 before any scaling, from the shared earning rules.
void earnings(const SubpayRecord& r, const Branch& branch, const CalcContext& ctx,
              SubpayItems& it) {
  const Date ref = ctx.reference;
  const bool teaching = ctx.teaching_staff;
  it[0] = basic_salary(r.pay_grade(), branch, teaching, ref);
  it[1] = r.family_allowance();
  it[2] = r.postgraduate_allowance();
  it[3] = cut_factor(r.personal_difference(), ref);
  it[4] = teaching ? preparation_allowance(ref) : 0;
  it[5] = cut_factor(r.remote_area_allowance(), ref);
  it[6] = cut_factor(r.hazard_allowance(), ref);
  it[7] = cut_factor(r.position_allowance(), ref);
  it[8] = cut_factor(r.executive_allowance(), ref);
  it[9] = round_cents(cut_factor(r.special_education_allowance(), ref));
  it[10] = teaching ? round_cents(extracurricular_allowance(ref)) : 0;
  it[kSubIncentive] = performance_incentive(branch, r.pay_grade(), teaching, ref);
}

// Item 18 and its employer part.
double teach(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay) {
  if (!r.teach_member() || ctx.run.quarterly) {
    pay.items[kSubTeach] = 0;
    return 0;
  }
  const TeachParts parts = teach_parts(r.deduction_kind(), ctx, pay.bases);
  pay.items[kSubTeach] = round_cents(parts.employee + parts.employer);
  return parts.employer;
}

// Items 20, 21, 23, 24, 25; returns the employer parts W2 + W5 + W8.
double pension_funds(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay) {
  if (pay.items[kSubPartialSum] == 0 || ctx.run.quarterly) return 0;
  const double partial = pay.bases.partial;
  double unused_extra = 0;  // the ΤΣΑΥ housing share is printed by permpay's reports only
  WorkingAmounts w =
      ctx.startup.tsay
          ? tsay_amounts(r.deduction_kind(), r.pension_fund_amount(), ctx, partial, unused_extra)
          : tsmede_amounts(r.deduction_kind(), r.pension_fund_amount(), ctx, partial);
  if (r.special_cases().find("Τ"_cp) != std::string::npos) w[3] = 0;
  pay.items[kSubPension] = round_cents(w[1] + w[2]);
  pay.items[kSubSpecialContribution] = round_cents(w[3]);
  pay.items[kSubLumpSum] = round_cents(w[6]);
  pay.items[kSubHealth] = round_cents(w[7] + w[8]);
  pay.items[kSubSupplementary] = round_cents(w[4] + w[5]);
  return round_cents(w[2] + w[5] + w[8]);
}

// The contributions the strike deduction leaves out of its daily amount.
double strike_base(const SubpayItems& it) {
  double c = it[kIkaTotal];
  for (int item : {kSubMtpy, kSubTeach, kSubPension, kSubSpecialContribution, kSubOaed,
                   kSubLumpSum, kSubHealth, kSubSupplementary, kSubTpdy})
    c += it[item];
  return round_cents(c);
}

void strike_deduction(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                      SubpayResult& pay) {
  SubpayItems& it = pay.items;
  it[kSubStrike] = 0;
  if (!ctx.run.strikes || r.unpaid_leave() || pay.days_worked <= 0) return;
  const double s =
      prompts.strike_days(strike_days_prompt(employee_name(r.surname(), r.first_name())), 0);
  const double daily = round_cents((it[kSubGross] - strike_base(it)) * 1.2 / pay.days_worked);
  it[kSubStrike] = round_cents(daily * s);
}

void contributions(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                   SubpayResult& pay) {
  SubpayItems& it = pay.items;
  const double employer = teach(r, ctx, pay) + pension_funds(r, ctx, pay);
  pay.insurance.base = round_cents(it[kSubPartialSum] + it[kSubIncentive]);
  pay.insurance.second = pay.insurance.base;
  const bool base_rates_only = ctx.run_kind == RunKind::bonus || ctx.run.quarterly;
  ika_items(r.ika_insured(), ctx.run_kind,
            ika_shares(r.insurance_package(), r.contribution_reduction(), pay.insurance,
                       base_rates_only, ctx.reference),
            it);
  it[kSubEmployerSupplement] = r.unpaid_leave() ? 0 : round_cents(employer);
  it[kSubGross] = round_cents(it[kSubPartialSum] + it[kSubIncentive] + it[kIkaEmployerEarning] +
                              it[kSubEmployerSupplement]);
  strike_deduction(r, ctx, prompts, pay);
  const double taxable = it[kSubGross] - strike_base(it) - it[kSubOverpayment] - it[kSubStrike];
  it[kSubIncomeTax] = income_tax_item(r.income_tax(), ctx, taxable);
}

void copy_record_amounts(const SubpayRecord& r, SubpayItems& it) {
  if (it[kSubPartialSum] <= 0) return;
  it[kSubOverpayment] = round_cents(r.overpayment_recovery());
  it[kSubPostalSavings] = round_cents(r.postal_savings_loan());
  it[kSubDepositsLoan] = round_cents(r.deposits_loan());
}

// The whole month is withheld again as paid in error; no employer share, no ΙΚΑ.
void unpaid_leave(const SubpayRecord& r, SubpayItems& it) {
  if (!r.unpaid_leave()) return;
  for (int item = kSubIncomeTax; item <= kIkaTotal; ++item) it[item] = 0;
  it[kIkaEmployerEarning] = 0;
  it[kSubEmployerSupplement] = 0;
  it[kSubGross] = round_cents(it[kSubPartialSum] + it[kSubIncentive]);
  it[kSubOverpayment] = it[kSubGross];
}

void totals(SubpayItems& it) {
  double d = it[kIkaTotal];
  for (int item = kSubIncomeTax; item <= kSubTpdy; ++item) d += it[item];
  it[kSubDeductions] = round_cents(d);
  it[kSubNet] = round_cents(it[kSubGross] - it[kSubDeductions]);
}

void round_net(SubpayItems& it) {
  const double old_tax = it[kSubIncomeTax];
  it[kSubIncomeTax] = net_rounding_tax(it[kSubNet], old_tax, kMonthlyNetUnit);
  it[kSubDeductions] = round_cents(it[kSubDeductions] + it[kSubIncomeTax] - old_tax);
  it[kSubNet] = round_cents(it[kSubGross] - it[kSubDeductions]);
}

}  // namespace

ResultsVector SubpayResult::results_vector() const {
  ResultsVector v(kSubpayItemCount);
  for (int item = 0; item < kSubpayItemCount; ++item) v[item] = items[item];
  return v;
}

int service_days(Date appointment, Date release, int month, int year) {
  Date from = on(1, month, year);
  Date to = on(30, month, year);
  if (entered(appointment) && days(appointment, from) > 1) from = appointment;
  if (entered(release) && days(to, release) > 1) to = release;
  return std::max(0, static_cast<int>(days(to, from)));
}

double hours_factor(double working_hours) {
  if (working_hours <= 0 || working_hours >= kFullTimetableHours) return 1;
  return working_hours / kFullTimetableHours;
}

SubpayResult compute_subpay_month(const SubpayRecord& record, const CalcContext& ctx,
                                  Prompts& prompts) {
  SubpayResult pay;  // every item starts at 0
  SubpayItems& it = pay.items;
  // Earnings, the days of service and the hours, one proration, item 11.
  pay.branch = parse_branch(record.branch());
  earnings(record, pay.branch, ctx, it);
  apply_allowance_days(record.special_cases(), ctx, prompts, it);
  apply_basic_pay_only(ctx, it);
  pay.days_worked = service_days(record.appointment_date(), record.release_date(),
                                 ctx.reference.month, ctx.reference.year);
  pay.hours_factor = hours_factor(record.working_hours());
  prorate(pay.days_worked * pay.hours_factor, kMonthDays, it);
  // Allowance A joins only permpay's pension bases, which subpay has none of.
  pay.bases = contribution_bases(it, 0, ctx.reference);
  // Contributions, ΙΚΑ, the employer items, the gross, strike and income tax.
  contributions(record, ctx, prompts, pay);
  copy_record_amounts(record, it);
  unpaid_leave(record, it);
  // Totals, net to a multiple of 2.00, the amount paid and its halves.
  totals(it);
  round_net(it);
  it[kSubToBeneficiary] = it[kSubNet];
  it[kSubFirstHalf] = first_fortnight(it[kSubToBeneficiary], ctx.run.quarterly);
  it[kSubSecondHalf] = round_cents(it[kSubToBeneficiary] - it[kSubFirstHalf]);
  return pay;
}

}  // namespace payroll
