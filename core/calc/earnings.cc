/*
 * Computes the earnings part of a payroll run as steps over one vector of items. earning_items
 * fills the monthly amounts from grade, branch, date and hand-entered allowances.
 * apply_allowance_days and apply_basic_pay_only then reduce some of them, and prorate scales what
 * is left to the days worked and writes the sum in item 11. contribution_bases reads the prorated
 * items, so it has to come last. Amounts that change by date come from the tables at the top or
 * from the dated values of the context.
 */
#include "core/calc/earnings.h"

#include <array>
#include <string>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// Length of the tables by category. Branch::category indexes them directly, so it must lie between
// 0 and 5.
constexpr int kCategories = 6;  // 0 ΥΕ, 1 ΔΕ, 2 ΤΕ, 3 ΠΕ, 4 ΠΕ/ΤΕ number 0, 5 reserved

// A row counts for dates after its own: 1/1/2007 itself still gives 629.00. The last row stays in
// force for later years.
constexpr std::array<DatedAmount, 4> kStartingSalary = {{
    {on(1, 1, 2004), 590.00},
    {on(1, 1, 2005), 611.00},
    {on(1, 1, 2006), 629.00},
    {on(1, 1, 2007), 651.00},
}};

constexpr std::array<double, kCategories> kCategoryCoefficient = {1.00, 1.17, 1.31, 1.37, 1.17,
                                                                  1.31 * 97 / 100};
// Added from 2008 for administrative staff outside ΔΕ1; the others get kTeachingSupplement.
constexpr std::array<double, kCategories> kCategorySupplement = {29.00, 32.00, 45.00,
                                                                 50.00, 40.00, 45.00};
constexpr double kTeachingSupplement = 50.00;

// The 2010 cuts are already in the amounts: 105.00 × 0.88 = 92.40 and 92.40 × 0.92 = 85.01.
// Passing them through cut_factor would cut them twice.
constexpr std::array<DatedAmount, 8> kPreparation = {{
    {on(1, 1, 2007), 17.50},
    {on(1, 7, 2007), 35.00},
    {on(1, 1, 2008), 70.00},
    {on(1, 1, 2009), 105.00},
    {on(1, 1, 2010), 92.40},
    {on(1, 4, 2010), 67.20},  // April 2010 only
    {on(1, 5, 2010), 92.40},  // May 2010
    {on(1, 6, 2010), 85.01},
}};

// Also stored after the cuts: 355.91 × 0.88 = 313.20, then × 0.92 = 288.14. April 2010 needs the
// row after it to bring the earlier amount back.
constexpr std::array<DatedAmount, 10> kExtracurricular = {{
    {on(1, 1, 2004), 302.00},
    {on(1, 1, 2005), 310.76},
    {on(1, 1, 2006), 321.64},
    {on(1, 1, 2007), 331.93},
    {on(1, 1, 2008), 341.56},
    {on(1, 1, 2009), 355.91},
    {on(1, 1, 2010), 313.20},
    {on(1, 4, 2010), 237.18},  // April 2010 only
    {on(1, 5, 2010), 313.20},  // May 2010
    {on(1, 6, 2010), 288.14},
}};

// Performance incentive by category: before 1/1/2008, from 1/1/2008.
constexpr std::array<double, kCategories> kIncentiveBefore2008 = {86.00,  96.00,  135.00,
                                                                  150.00, 120.00, 135.00};
constexpr std::array<double, kCategories> kIncentiveFrom2008 = {57.00,  64.00, 90.00,
                                                                100.00, 80.00, 90.00};

// Serves as the prompt's default and as the divisor, so accepting the default leaves the
// allowances unchanged.
constexpr double kAllowanceDaysBase = 30;

}  // namespace

double allowance_a(Date reference) { return holds_from(on(1, 7, 2007), reference) ? 140.80 : 0; }

// The 0 is the amount for dates before the first row.
double starting_salary(Date reference) { return dated_amount(kStartingSalary, 0, reference); }

// Looks up the dated values and hands over to the overload below, so both give the same salary.
double basic_salary(int pay_grade, const Branch& branch, bool teaching_staff, Date reference) {
  return basic_salary(pay_grade, branch, teaching_staff, dated_values(reference));
}

// Grade term, then supplement, then raises, each rounded to whole euros. Category 3, grade 10,
// teaching, 12/2009: 651 + 8 × 28 = 875, × 1.37 = 1198.75 -> 1199, + 50 = 1249, + 31 + 25 = 1305.
double basic_salary(int pay_grade, const Branch& branch, bool teaching_staff,
                    const DatedValues& dated) {
  const Date reference = dated.reference;
  // The grade count is always 18 here, whatever the category's top grade.
  const double s = round_euro((dated.starting_salary + (18 - pay_grade) * dated.salary_step) *
                              kCategoryCoefficient[branch.category]);
  // Up to and including 1/1/2008 the salary is the grade term alone, without supplement or raises.
  if (!holds_from(on(1, 1, 2008), reference)) return s;

  const double supplement = teaching_staff || branch.de1
                                ? kTeachingSupplement
                                : kCategorySupplement[branch.category];
  const double t = s + supplement;
  // Both raises are worked on T.
  double salary = t + round_euro(t * 2.5 / 100);
  // Taken from T and not from the raised salary, so the two raises do not compound.
  if (holds_from(on(1, 10, 2008), reference)) salary += round_euro(t * 2 / 100);
  return salary;
}

// A date after 1/6/2010 passes both tests, so the second cut works on the rounded result of the
// first: 123.45 -> 108.64 -> 99.95.
double cut_factor(double amount, Date reference) {
  if (amount == 0) return 0;  // most hand-entered allowances are not paid at all
  if (holds_from(on(1, 1, 2010), reference)) amount = round_cents(amount * 0.88);
  if (holds_from(on(1, 6, 2010), reference)) amount = round_cents(amount * 0.92);
  return amount;
}

double preparation_allowance(Date reference) { return dated_amount(kPreparation, 0, reference); }

double extracurricular_allowance(Date reference) {
  return dated_amount(kExtracurricular, 0, reference);
}

double performance_incentive(const Branch& branch, int pay_grade, bool teaching_staff,
                             Date reference) {
  const bool from_2008 = holds_from(on(1, 1, 2008), reference);
  double amount;
  if (teaching_staff) {
    amount = from_2008 ? 100.00 : 150.00;  // whatever the category, no grade bonus
  } else {
    amount = (from_2008 ? kIncentiveFrom2008 : kIncentiveBefore2008)[branch.category];
    // A lower number is a higher grade here. With top grade 18 the extra 10.00 goes to grades up
    // to 5, with 17 to grades up to 4.
    if (branch.category <= 1 && pay_grade <= branch.top_grade - 13) amount += 10.00;
  }
  // Halved after the grade bonus has joined: (57 + 10) / 2 = 33.50.
  if (holds_from(on(1, 1, 2011), reference)) amount = round_cents(amount / 2);
  return round_cents(amount);
}

// Item 11 is not written; prorate sets it. `items` needs room for at least 13 values.
void earning_items(const EnteredAllowances& e, const Branch& branch, const CalcContext& ctx,
                   std::span<double> items) {
  const Date ref = ctx.reference;
  const bool teaching = ctx.teaching_staff;
  // The basic salary and items 1 and 2 are never cut; items 4 and 10 carry their cuts in
  // their tables.
  const DatedValues& dated = ctx.dated();
  items[item::basic_salary] = basic_salary(e.pay_grade, branch, teaching, dated);
  items[item::family_allowance] = e.family;
  items[item::postgraduate] = e.postgraduate;
  items[item::personal_difference] = cut_factor(e.personal_difference, ref);
  items[item::teaching_preparation] = teaching ? dated.preparation : 0;
  items[item::remote_area] = cut_factor(e.remote_area, ref);
  items[item::innovative_action] = teaching ? cut_factor(e.item6, ref) : e.item6;
  items[item::position_allowance] = cut_factor(e.position, ref);
  items[item::executive] = cut_factor(e.executive, ref);
  // cut_factor returns the amount as entered when no cut applies, so the rounding here matters for
  // dates before the cuts.
  items[item::special_education] = round_cents(cut_factor(e.special_education, ref));
  items[item::extracurricular] = teaching ? round_cents(dated.extracurricular) : 0;
  items[item::performance_bonus] = performance_incentive(branch, e.pay_grade, teaching, ref);
}

// The values are matched to the fields of EnteredAllowances by position, and all but the grade are
// doubles: a changed order would compile and pay the wrong items.
void earning_items(const EmployeeRecord& record, const Branch& branch, const CalcContext& ctx,
                   Items& items) {
  earning_items(EnteredAllowances{record.pay_grade(), record.family_allowance(),
                                  record.postgraduate_allowance(), record.personal_difference(),
                                  record.remote_area_allowance(), record.innovation_allowance(),
                                  record.position_allowance(), record.executive_allowance(),
                                  record.special_education_allowance()},
                branch, ctx, items);
}

// Both early returns come before the prompt, so the clerk is asked only when the answer will be
// used.
void apply_allowance_days(std::string_view special_cases, const CalcContext& ctx,
                          Prompts& prompts, std::span<double> items) {
  if (ctx.run.allowances_whole) return;
  if (!contains(special_cases, "κ"_cp)) return;
  const double d = prompts.allowance_days(allowance_days_prompt(), kAllowanceDaysBase);
  // Not rounded here: the proration rounds.
  for (int i : {item::performance_bonus, item::remote_area, item::special_education,
                item::innovative_action})
    items[i] = items[i] * d / kAllowanceDaysBase;
}

// Item 11 keeps its old value, so this must run before prorate for the sum to leave out the
// cleared items.
void apply_basic_pay_only(const CalcContext& ctx, std::span<double> items) {
  if (!ctx.run.quarterly) return;
  for (int i = item::postgraduate; i <= item::last_partial_earning; ++i) items[i] = 0;
  items[item::performance_bonus] = 0;
}

double ask_days_worked(const CalcContext& ctx, Prompts& prompts) {
  if (ctx.run.whole_period) return ctx.period_days;
  return prompts.days_worked(days_worked_prompt(ctx.period_days), ctx.period_days);
}

// Each item is rounded before it is added, so item 11 equals the sum of the rounded amounts.
// `period_days` must not be 0: only items of 0 skip the division.
void prorate(double days_worked, int period_days, std::span<double> items) {
  double partial = 0;
  auto prorated = [&](double amount) {
    return amount == 0 ? 0 : round_cents(amount * days_worked / period_days);
  };
  for (int i = item::first_earning; i <= item::last_partial_earning; ++i) {
    items[i] = prorated(items[i]);
    partial += items[i];
  }
  // Prorated outside the loop because the incentive is not part of item 11.
  items[item::performance_bonus] = prorated(items[item::performance_bonus]);
  items[item::partial_total] = round_cents(partial);
}

// Needs item 11 from prorate. With item 0 = 985.00, item 7 = 44.00 and allowance A = 140.80, the
// pension base in 2008 is 1169.80.
Bases contribution_bases(std::span<const double> items, double allowance_a, Date reference) {
  Bases b;
  b.basic = items[item::basic_salary];
  b.partial = items[item::partial_total];
  b.pension = b.basic + allowance_a;
  if (holds_from(on(1, 1, 2008), reference)) b.pension += items[item::position_allowance];
  b.pension = round_cents(b.pension);
  b.extended = round_cents(b.partial + allowance_a);
  return b;
}

}  // namespace payroll
