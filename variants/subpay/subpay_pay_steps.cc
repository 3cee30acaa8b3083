/*
 * Turns one employee record into pay items through a chain of steps that rewrite a shared
 * SubpayResult. Earnings are filled in first and scaled by service; the scaled sums become the
 * bases for contributions, and the gross, deductions and amount paid are built from those. Later
 * steps read what earlier ones left, so the calls must keep their order.
 */
#include "variants/subpay/subpay_pay_steps.h"

#include <string>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/earnings.h"
#include "core/calc/net.h"

namespace payroll {
namespace {

namespace si = subpay_item;

// The letter has to be in CP737 bytes, as the record's text is; a plain UTF-8 literal would not
// match, hence the _cp at the call.
bool marked(const SubpayRecord& r, std::string_view letter) {
  return contains(r.special_cases_view(), letter);
}

// Zeroes an inclusive range: last is cleared too.
void clear(SubpayItems& it, int first, int last) {
  for (int item = first; item <= last; ++item) it[item] = 0;
}

// Adds the shares unrounded and rounds once, so the result is the cent value of the whole sum.
double employer_sum(const SubpayResult& pay) {
  double sum = 0;
  for (double share : pay.employer) sum += share;
  return round_cents(sum);
}

}  // namespace

Timetable timetable(const SubpayRecord& r, const CalcContext& ctx, const SubpayRules& rules) {
  return Timetable{r.working_hours(), rules.full_hours(ctx.teaching_staff)};
}

void subpay_earnings(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                     SubpayResult& pay) {
  // The branch comes first because earning_items needs it; if parsing ends the run, no item has
  // been touched.
  pay.branch = parse_branch(r.branch_view());
  // Passed by position in pay item order, not record order: postgraduate (item 2) precedes
  // personal difference (item 3), although the record stores them the other way round. Swapping
  // two of these doubles would still compile.
  earning_items(EnteredAllowances{r.pay_grade(), r.family_allowance(), r.postgraduate_allowance(),
                                  r.personal_difference(), r.remote_area_allowance(),
                                  r.hazard_allowance(), r.position_allowance(),
                                  r.executive_allowance(), r.special_education_allowance()},
                pay.branch, ctx, pay.items);
  apply_allowance_days(r.special_cases_view(), ctx, prompts, pay.items);
  apply_basic_pay_only(ctx, pay.items);
}

// Overwrites the unscaled earnings in place, so a second call would scale them twice.
void prorate_service(double days, int divisor, const Timetable& hours, SubpayResult& pay) {
  SubpayItems& it = pay.items;
  auto prorated = [&](double amount) {
    return amount == 0 ? 0 : round_cents(hours.paid(amount * days / divisor));
  };
  // The total is built from amounts already rounded, so it agrees with the items to the cent. Two
  // items of 10.005 scaled to 10.01 each give 20.02, not 20.01.
  double partial = 0;
  for (int item = si::basic_salary; item <= si::extracurricular; ++item) {
    it[item] = prorated(it[item]);
    partial += it[item];
  }
  // The bonus is scaled like the others but stays out of the partial total; it joins only in the
  // insurance base below.
  it[si::performance_bonus] = prorated(it[si::performance_bonus]);
  it[si::partial_total] = round_cents(partial);
  pay.days_worked = days;
  pay.hours_factor = hours.factor();
  pay.bases = Bases{it[si::basic_salary], it[si::partial_total], 0, 0};
  const double b = round_cents(it[si::partial_total] + it[si::performance_bonus]);
  pay.insurance = InsuranceBases{b, b};
}

// Needs pay.insurance, so it must follow prorate_service.
void ika_contributions(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay) {
  const bool base_rates_only = ctx.run_kind == RunKind::bonus || ctx.run.quarterly;
  ika_items(r.ika_insured(),
            ika_shares(r.insurance_package(), r.contribution_reduction(), pay.insurance,
                       base_rates_only, ctx.reference),
            pay.items);
}

// Runs after the funds have filled pay.employer and ΙΚΑ its employer earning, since the gross adds
// both.
void employer_items_and_gross(const SubpayRecord& r, SubpayResult& pay) {
  SubpayItems& it = pay.items;
  it[si::employer_supplement] = r.unpaid_leave() ? 0 : employer_sum(pay);
  it[si::gross] = round_cents(it[si::partial_total] + it[si::performance_bonus] +
                              it[si::ika_employer_earning] + it[si::employer_supplement]);
}

double fund_deductions(const SubpayItems& it) {
  double c = 0;
  for (int item = si::mtpy; item <= si::tsmede_health; ++item) c += it[item];
  return round_cents(c);
}

// Expects the gross and all contributions to be in place and subpay_totals still to come. The
// overpayment item lies in the deduction range, so the totals take the withheld pay off the gross.
void unpaid_leave_and_alpha(const SubpayRecord& r, SubpayResult& pay) {
  SubpayItems& it = pay.items;
  if (r.unpaid_leave()) {
    // This range includes the overpayment item, so it must be cleared before that item is set
    // below.
    clear(it, si::first_deduction, si::last_deduction);
    clear(it, si::ika_employer, si::ika_total);
    it[si::ika_employer_earning] = 0;
    it[si::employer_supplement] = 0;
    pay.employer.fill(0);
    it[si::gross] = round_cents(it[si::partial_total] + it[si::performance_bonus]);
    it[si::overpayment] = it[si::gross];
  }
  // When unpaid leave applies as well, the employer shares are already 0 here and the whole gross
  // is withheld again.
  if (marked(r, "α"_cp)) {
    clear(it, si::first_deduction, si::last_deduction);
    it[si::tsmede_pension] = pay.employer[subpay_employer::pension];
    it[si::tsmede_supplementary] = pay.employer[subpay_employer::supplementary];
    it[si::tsmede_health] = pay.employer[subpay_employer::health];
    it[si::ika_employee] = 0;
    it[si::ika_total] = it[si::ika_employer];
    it[si::gross] = round_cents(it[si::partial_total] + it[si::performance_bonus] +
                                it[si::ika_employer_earning] + it[si::employer_supplement]);
    // With pay 1000, ΙΚΑ employer earning 200 and fund shares 100, the gross is 1300 and this item
    // 1000. Deductions are then 1100 and the net 200, which an ΙΚΑ total of 200 brings to 0.
    it[si::overpayment] = round_cents(it[si::gross] - it[si::ika_employer_earning] -
                                      it[si::employer_supplement]);
  }
}

void subpay_totals(SubpayItems& it) {
  double d = 0;
  for (int item = si::first_deduction; item <= si::last_deduction; ++item) d += it[item];
  it[si::deductions_total] = round_cents(d);
  it[si::net] = round_cents(it[si::gross] - it[si::deductions_total]);
  it[si::to_beneficiary] = round_cents(it[si::net] - it[si::ika_total]);
}

void round_paid(double unit, SubpayItems& it) {
  const double old_tax = it[si::income_tax];
  it[si::income_tax] = net_rounding_tax(it[si::to_beneficiary], old_tax, unit);
  it[si::deductions_total] =
      round_cents(it[si::deductions_total] + it[si::income_tax] - old_tax);
  it[si::net] = round_cents(it[si::gross] - it[si::deductions_total]);
  it[si::to_beneficiary] = round_cents(it[si::net] - it[si::ika_total]);
}

void instalments(bool one_instalment, SubpayItems& it) {
  it[si::first_instalment] = first_fortnight(it[si::to_beneficiary], one_instalment);
  // Taken as the remainder, so both instalments add up to the amount paid: 801.01 with a first
  // part of 400.51 leaves 400.50.
  it[si::second_instalment] = round_cents(it[si::to_beneficiary] - it[si::first_instalment]);
}

}  // namespace payroll
