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
  it[subpay_item::basic_salary] = basic_salary(r.pay_grade(), branch, teaching, ref);
  it[subpay_item::family_allowance] = r.family_allowance();
  it[subpay_item::postgraduate] = r.postgraduate_allowance();
  it[subpay_item::personal_difference] = cut_factor(r.personal_difference(), ref);
  it[subpay_item::teaching_preparation] = teaching ? preparation_allowance(ref) : 0;
  it[subpay_item::remote_area] = cut_factor(r.remote_area_allowance(), ref);
  it[subpay_item::hazard] = cut_factor(r.hazard_allowance(), ref);
  it[subpay_item::position_allowance] = cut_factor(r.position_allowance(), ref);
  it[subpay_item::executive] = cut_factor(r.executive_allowance(), ref);
  it[subpay_item::special_education] =
      round_cents(cut_factor(r.special_education_allowance(), ref));
  it[subpay_item::extracurricular] = teaching ? round_cents(extracurricular_allowance(ref)) : 0;
  it[subpay_item::performance_bonus] = performance_incentive(branch, r.pay_grade(), teaching, ref);
}

// Item 18 and its employer part.
double teach(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay) {
  if (!r.teach_member() || ctx.run.quarterly) {
    pay.items[subpay_item::teach] = 0;
    return 0;
  }
  const TeachParts parts = teach_parts(r.deduction_kind(), ctx, pay.bases);
  pay.items[subpay_item::teach] = round_cents(parts.employee + parts.employer);
  return parts.employer;
}

// Items 20, 21, 23, 24, 25; returns the employer parts W2 + W5 + W8.
double pension_funds(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay) {
  if (pay.items[subpay_item::partial_total] == 0 || ctx.run.quarterly) return 0;
  const double partial = pay.bases.partial;
  double unused_extra = 0;  // the ΤΣΑΥ housing share is printed by permpay's reports only
  WorkingAmounts w =
      ctx.startup.tsay
          ? tsay_amounts(r.deduction_kind(), r.pension_fund_amount(), ctx, partial, unused_extra)
          : tsmede_amounts(r.deduction_kind(), r.pension_fund_amount(), ctx, partial);
  if (r.special_cases().find("Τ"_cp) != std::string::npos) w[3] = 0;
  pay.items[subpay_item::tsmede_pension] = round_cents(w[1] + w[2]);
  pay.items[subpay_item::tsmede_special] = round_cents(w[3]);
  pay.items[subpay_item::tsmede_lump_sum] = round_cents(w[6]);
  pay.items[subpay_item::tsmede_health] = round_cents(w[7] + w[8]);
  pay.items[subpay_item::tsmede_supplementary] = round_cents(w[4] + w[5]);
  return round_cents(w[2] + w[5] + w[8]);
}

// The contributions the strike deduction leaves out of its daily amount.
double strike_base(const SubpayItems& it) {
  double c = it[subpay_item::ika_total];
  for (int item :
       {subpay_item::mtpy, subpay_item::teach, subpay_item::tsmede_pension,
        subpay_item::tsmede_special, subpay_item::oaed, subpay_item::tsmede_lump_sum,
        subpay_item::tsmede_health, subpay_item::tsmede_supplementary, subpay_item::tpdy})
    c += it[item];
  return round_cents(c);
}

void strike_deduction(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                      SubpayResult& pay) {
  SubpayItems& it = pay.items;
  it[subpay_item::strike] = 0;
  if (!ctx.run.strikes || r.unpaid_leave() || pay.days_worked <= 0) return;
  const double s =
      prompts.strike_days(strike_days_prompt(employee_name(r.surname(), r.first_name())), 0);
  const double daily =
      round_cents((it[subpay_item::gross] - strike_base(it)) * 1.2 / pay.days_worked);
  it[subpay_item::strike] = round_cents(daily * s);
}

void contributions(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                   SubpayResult& pay) {
  SubpayItems& it = pay.items;
  const double employer = teach(r, ctx, pay) + pension_funds(r, ctx, pay);
  pay.insurance.base =
      round_cents(it[subpay_item::partial_total] + it[subpay_item::performance_bonus]);
  pay.insurance.second = pay.insurance.base;
  const bool base_rates_only = ctx.run_kind == RunKind::bonus || ctx.run.quarterly;
  ika_items(r.ika_insured(), ctx.run_kind,
            ika_shares(r.insurance_package(), r.contribution_reduction(), pay.insurance,
                       base_rates_only, ctx.reference),
            it);
  it[subpay_item::employer_supplement] = r.unpaid_leave() ? 0 : round_cents(employer);
  it[subpay_item::gross] =
      round_cents(it[subpay_item::partial_total] + it[subpay_item::performance_bonus] +
                  it[subpay_item::ika_employer_earning] + it[subpay_item::employer_supplement]);
  strike_deduction(r, ctx, prompts, pay);
  const double taxable = it[subpay_item::gross] - strike_base(it) - it[subpay_item::overpayment] -
                         it[subpay_item::strike];
  it[subpay_item::income_tax] = income_tax_item(r.income_tax(), ctx, taxable);
}

void copy_record_amounts(const SubpayRecord& r, SubpayItems& it) {
  if (it[subpay_item::partial_total] <= 0) return;
  it[subpay_item::overpayment] = round_cents(r.overpayment_recovery());
  it[subpay_item::postal_savings] = round_cents(r.postal_savings_loan());
  it[subpay_item::deposits_loans] = round_cents(r.deposits_loan());
}

// The whole month is withheld again as paid in error; no employer share, no ΙΚΑ.
void unpaid_leave(const SubpayRecord& r, SubpayItems& it) {
  if (!r.unpaid_leave()) return;
  for (int item = subpay_item::income_tax; item <= subpay_item::ika_total; ++item) it[item] = 0;
  it[subpay_item::ika_employer_earning] = 0;
  it[subpay_item::employer_supplement] = 0;
  it[subpay_item::gross] =
      round_cents(it[subpay_item::partial_total] + it[subpay_item::performance_bonus]);
  it[subpay_item::overpayment] = it[subpay_item::gross];
}

void totals(SubpayItems& it) {
  double d = it[subpay_item::ika_total];
  for (int item = subpay_item::income_tax; item <= subpay_item::tpdy; ++item) d += it[item];
  it[subpay_item::deductions_total] = round_cents(d);
  it[subpay_item::net] = round_cents(it[subpay_item::gross] - it[subpay_item::deductions_total]);
}

void round_net(SubpayItems& it) {
  const double old_tax = it[subpay_item::income_tax];
  it[subpay_item::income_tax] = net_rounding_tax(it[subpay_item::net], old_tax, kMonthlyNetUnit);
  it[subpay_item::deductions_total] =
      round_cents(it[subpay_item::deductions_total] + it[subpay_item::income_tax] - old_tax);
  it[subpay_item::net] = round_cents(it[subpay_item::gross] - it[subpay_item::deductions_total]);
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
  it[subpay_item::to_beneficiary] = it[subpay_item::net];
  it[subpay_item::first_instalment] =
      first_fortnight(it[subpay_item::to_beneficiary], ctx.run.quarterly);
  it[subpay_item::second_instalment] =
      round_cents(it[subpay_item::to_beneficiary] - it[subpay_item::first_instalment]);
  return pay;
}

}  // namespace payroll
