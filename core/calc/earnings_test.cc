/*
 * Checks the earnings functions one by one, mostly with tables of cases whose expected amounts are
 * worked out by hand. Rows sit on both sides of the dates where a rule changes, and some use the
 * starting date itself, which still falls under the old rule. The functions that change a vector
 * in place get a fresh copy or a refilled vector before a new calculation, since a second pass
 * would scale amounts already scaled. RecordingPrompts stands in for the clerk: it gives a preset
 * answer and keeps the questions, so a test can tell whether one was asked.
 */
#include "core/calc/earnings.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

constexpr bool kTeaching = kTeachingStaff;
constexpr bool kAdmin = kAdministrativeStaff;

// Labels a failing row with its date, without leading zeros: 30/6/2010.
std::string date_trace(Date d) {
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// One row of the salary table. The braces of `branch` hold the category, the top grade and the ΔΕ1
// flag, in that order.
struct SalaryCase {
  const char* note;
  Branch branch;
  int grade;
  // kTeaching or kAdmin; it decides which supplement is added from 2008.
  bool staff;
  Date reference;
  double salary;
};

// Grade 18 makes the grade term 0 × step, so those rows test the coefficient, supplement and
// raises alone; grades 5, 10 and 19 bring in the step.
TEST(EarningsTest, BasicSalary) {
  const Branch pe70{3, 18, false};
  const SalaryCase cases[] = {
      // S0 651, step round(27.6024) = 28, S = 651, × 1.37 = 891.87 -> 892, T = 942,
      // 942 + round(23.55) + round(18.84) = 942 + 24 + 19.
      {"worked example 12/2009", pe70, 18, kTeaching, on(30, 12, 2009), 985.00},
      {"before 2008 the supplement is not used", pe70, 18, kTeaching, on(30, 12, 2007), 892.00},
      {"1/1/2008 itself is still before", pe70, 18, kTeaching, on(1, 1, 2008), 892.00},
      {"no starting salary before 2004", pe70, 18, kTeaching, on(30, 12, 2003), 0},
      // S0 590, step round(25.016) = 25, S = 590 + 8 × 25 = 790, × 1.37 = 1082.3 -> 1082.
      {"grade 10 in 2004", pe70, 10, kTeaching, on(30, 6, 2004), 1082.00},
      // S0 629, step round(26.6696) = 27, S = 629 + 13 × 27 = 980, × 1.17 = 1146.6 -> 1147.
      {"ΔΕ grade 5 in 2006", {1, 18, false}, 5, kAdmin, on(30, 3, 2006), 1147.00},
      {"ΥΕ grade 18 in 2005", {0, 18, false}, 18, kAdmin, on(30, 3, 2005), 611.00},
      // 651 × 1.31 = 852.81 -> 853, + 45 = 898, + round(22.45) = 22; only the first raise.
      {"ΤΕ administrative 1/2008", {2, 18, false}, 18, kAdmin, on(30, 1, 2008), 920.00},
      // 651 × 1.17 = 761.67 -> 762, ΔΕ1 supplement 50: T = 812, + round(20.3) = 20.
      {"ΔΕ1 9/2008, one raise", {1, 17, true}, 18, kAdmin, on(30, 9, 2008), 832.00},
      // ... + round(16.24) = 16 from 1/10/2008.
      {"ΔΕ1 10/2008, two raises", {1, 17, true}, 18, kAdmin, on(30, 10, 2008), 848.00},
      // 651 -> T = 701 (teaching supplement 50), + round(17.525) = 18 + round(14.02) = 14.
      {"ΥΕ teacher", {0, 18, false}, 18, kTeaching, on(30, 12, 2009), 733.00},
      // 761.67 -> 762, + 40 = 802, + round(20.05) = 20 + round(16.04) = 16.
      {"category 4 administrative", {4, 17, false}, 18, kAdmin, on(30, 12, 2009), 838.00},
      // 651 × 1.31 × 0.97 = 827.2257 -> 827, + 45 = 872, + round(21.8) = 22 + round(17.44) = 17.
      {"category 5 coefficient", {5, 18, false}, 18, kAdmin, on(30, 12, 2009), 911.00},
      // 651 + (18 − 19) × 28 = 623, × 1.37 = 853.51 -> 854, T = 904, + 23 (22.6) + 18 (18.08).
      {"grade above 18 is computed as such", pe70, 19, kTeaching, on(30, 12, 2009), 945.00},
  };
  for (const SalaryCase& c : cases) {
    // Names the row in the failure message, as all rows share one EXPECT line.
    SCOPED_TRACE(c.note);
    EXPECT_DOUBLE_EQ(basic_salary(c.grade, c.branch, c.staff, c.reference), c.salary);
  }
}

// The row of 1/1/2010 is uncut because a rule holds only after its starting date. The amounts of
// 123.45 show the rounding to cents after each factor.
TEST(EarningsTest, CutFactor) {
  struct Case { double amount; Date reference; double cut; } cases[] = {
      {100.00, on(30, 12, 2009), 100.00},
      {100.00, on(1, 1, 2010), 100.00},
      {100.00, on(30, 1, 2010), 88.00},
      {123.45, on(30, 5, 2010), 108.64},  // 108.636
      {100.00, on(30, 6, 2010), 80.96},   // 88.00 × 0.92
      {123.45, on(30, 6, 2010), 99.95},   // 108.64 × 0.92 = 99.9488
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(date_trace(c.reference));
    EXPECT_DOUBLE_EQ(cut_factor(c.amount, c.reference), c.cut);
  }
}

// Item 10 starts in 2004 and item 4 only in 2007, hence the rows with a 0 beside an amount. The
// three rows from March to May 2010 catch a lookup that misses the one-month drop in April, and
// the 2011 row shows that the last amount stays in force.
TEST(EarningsTest, PreparationAndExtracurricularByDate) {
  struct Case { Date reference; double item4; double item10; } cases[] = {
      {on(30, 12, 2003), 0, 0},
      {on(30, 1, 2004), 0, 302.00},
      {on(30, 1, 2005), 0, 310.76},
      {on(30, 12, 2006), 0, 321.64},
      {on(30, 1, 2007), 17.50, 331.93},
      {on(1, 7, 2007), 17.50, 331.93},
      {on(30, 7, 2007), 35.00, 331.93},
      {on(30, 1, 2008), 70.00, 341.56},
      {on(30, 6, 2009), 105.00, 355.91},
      {on(30, 3, 2010), 92.40, 313.20},
      {on(30, 4, 2010), 67.20, 237.18},
      {on(30, 5, 2010), 92.40, 313.20},
      {on(30, 6, 2010), 85.01, 288.14},
      {on(30, 1, 2011), 85.01, 288.14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(date_trace(c.reference));
    // Exact comparison is fine here: the amounts come out of the tables without arithmetic.
    EXPECT_EQ(preparation_allowance(c.reference), c.item4);
    EXPECT_EQ(extracurricular_allowance(c.reference), c.item10);
  }
}

// The grade bonus is tested on both sides of its limit: 18 − 13 = 5 pays grade 5 but not 6, and 17
// − 13 = 4 pays grade 4 but not 5. ΤΕ, ΠΕ and categories 4 and 5 use grade 1, which would earn the
// bonus if the category did not rule it out.
TEST(EarningsTest, PerformanceIncentive) {
  struct Case { const char* note; Branch branch; int grade; bool staff; Date ref; double item12; }
  cases[] = {
      {"teacher before 2008", {0, 18, false}, 1, kTeaching, on(30, 12, 2007), 150.00},
      {"teacher from 2008, no grade bonus", {0, 18, false}, 1, kTeaching, on(30, 12, 2009), 100.00},
      {"teacher 2011 halved", {3, 18, false}, 18, kTeaching, on(30, 1, 2011), 50.00},
      {"ΥΕ grade 5 = 18 − 13 gets 10", {0, 18, false}, 5, kAdmin, on(30, 12, 2007), 96.00},
      {"ΥΕ grade 5 from 2008", {0, 18, false}, 5, kAdmin, on(30, 12, 2009), 67.00},
      {"ΥΕ grade 6", {0, 18, false}, 6, kAdmin, on(30, 12, 2009), 57.00},
      {"ΥΕ grade 5, 2011: 67 / 2", {0, 18, false}, 5, kAdmin, on(30, 1, 2011), 33.50},
      {"ΔΕ1 top 17, grade 4", {1, 17, true}, 4, kAdmin, on(30, 12, 2009), 74.00},
      {"ΔΕ1 top 17, grade 5", {1, 17, true}, 5, kAdmin, on(30, 12, 2009), 64.00},
      {"ΔΕ 2011", {1, 18, false}, 18, kAdmin, on(30, 1, 2011), 32.00},
      {"ΤΕ gets no grade bonus", {2, 18, false}, 1, kAdmin, on(30, 12, 2009), 90.00},
      {"ΠΕ", {3, 18, false}, 1, kAdmin, on(30, 12, 2009), 100.00},
      {"category 4", {4, 17, false}, 1, kAdmin, on(30, 12, 2009), 80.00},
      {"category 5", {5, 18, false}, 1, kAdmin, on(30, 12, 2009), 90.00},
      {"ΔΕ before 2008", {1, 18, false}, 18, kAdmin, on(30, 12, 2006), 96.00},
      {"ΤΕ before 2008", {2, 18, false}, 18, kAdmin, on(30, 12, 2006), 135.00},
      {"ΠΕ before 2008", {3, 18, false}, 18, kAdmin, on(30, 12, 2006), 150.00},
      {"category 4 before 2008", {4, 17, false}, 18, kAdmin, on(30, 12, 2006), 120.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_DOUBLE_EQ(performance_incentive(c.branch, c.grade, c.staff, c.ref), c.item12);
  }
}

// Every allowance has a different amount, so two fields swapped on the way from the record to the
// items show up as wrong values.
EmployeeRecord record_with_allowances() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_branch("ΠΕ70"_cp);
  // Grade 18 leaves the basic salary without a grade term, the 985.00 expected for teacher and
  // administrative staff alike.
  r.set_pay_grade(18);
  r.set_family_allowance(50.00);
  r.set_postgraduate_allowance(40.00);
  r.set_personal_difference(100.00);
  r.set_remote_area_allowance(60.00);
  r.set_innovation_allowance(20.00);
  r.set_position_allowance(30.00);
  r.set_executive_allowance(10.00);
  r.set_special_education_allowance(25.00);
  return r;
}

TEST(EarningsTest, ItemsOfTeacherAndAdministrativeIn2010) {
  const EmployeeRecord r = record_with_allowances();
  // The June 2010 context has a reference date after 1/6/2010, so both cuts apply to the
  // allowances.
  CalcContext ctx = month_context(6, 2010, kTeaching);
  Items items{};
  earning_items(r, parse_branch(r.branch()), ctx, items);
  // Cut × 0.88 then × 0.92: 100 -> 80.96, 60 -> 52.80 -> 48.58 (48.576), 20 -> 17.60 ->
  // 16.19 (16.192), 30 -> 26.40 -> 24.29 (24.288), 10 -> 8.80 -> 8.10 (8.096),
  // 25 -> 22.00 -> 20.24.
  const double teacher[13] = {985.00, 50.00, 40.00, 80.96, 85.01, 48.58, 16.19,
                              24.29,  8.10,  20.24, 288.14, 0, 100.00};
  // Item 11 is expected to be 0, as earning_items leaves it to prorate. Items 0 to 2 come out
  // uncut.
  for (int i = 0; i <= 12; ++i) EXPECT_DOUBLE_EQ(items[i], teacher[i]) << "item " << i;

  // Only the staff flag changes; month, record and branch stay, so each difference between the two
  // vectors comes from it.
  ctx.teaching_staff = kAdmin;
  // Cleared so that no amount of the teacher can pass for an administrative result.
  items.fill(0);
  earning_items(r, parse_branch(r.branch()), ctx, items);
  // ΠΕ administrative: 892 + supplement 50 = 942 as for the teacher; no items 4 and 10,
  // item 6 as entered; incentive of category 3.
  const double admin[13] = {985.00, 50.00, 40.00, 80.96, 0, 48.58, 20.00,
                            24.29,  8.10,  20.24, 0,     0, 100.00};
  for (int i = 0; i <= 12; ++i) EXPECT_DOUBLE_EQ(items[i], admin[i]) << "item " << i;
}

// December 2009 lies before the cuts, so the base amounts are those of the record: 15 of 30 days
// turn item 5 from 60.00 into 30.00 and item 9 from 25.00 into 12.50.
TEST(EarningsTest, AllowanceDaysAskedOnlyForKappaWithAllowancesInPart) {
  EmployeeRecord r = record_with_allowances();
  CalcContext ctx = month_context(12, 2009, kTeaching);
  Items base{};
  earning_items(r, parse_branch(r.branch()), ctx, base);

  struct Case { const char* note; std::string_view marks; bool whole; bool asked; } cases[] = {
      {"κ with allowances in part", "ακ"_cp, false, true},
      {"κ with allowances whole", "κ"_cp, true, false},
      {"no κ", "α"_cp, false, false},
      {"capital Κ is another marker", "Κ"_cp, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    r.set_special_cases(c.marks);
    ctx.run.allowances_whole = c.whole;
    // New for each row, so the count of questions starts at zero.
    RecordingPrompts prompts;
    // Set in the rows that must not ask as well: a wrongly used answer would halve their items.
    prompts.allowance = 15;
    // Works on a copy, because the scaling is done in place and `base` is still needed for the
    // comparison.
    Items items = base;
    apply_allowance_days(r.special_cases(), ctx, prompts, items);
    // An assertion that stops the test, since asked[0] is read further down and must exist.
    ASSERT_EQ(prompts.asked.size(), c.asked ? 1u : 0u);
    const double f = c.asked ? 0.5 : 1.0;
    for (int i = 0; i <= 12; ++i) {
      // The incentive, remote-area, special-education and item 6 amounts; the other items must
      // stay as they were.
      const bool scaled = i == 12 || i == 5 || i == 9 || i == 6;
      EXPECT_DOUBLE_EQ(items[i], scaled ? base[i] * f : base[i]) << "item " << i;
    }
    if (c.asked) {
      EXPECT_EQ(prompts.asked[0], allowance_days_prompt());
    }
  }
}

// Item i starts as 10 + i, so a kept item can be told from a cleared one and from its neighbours.
TEST(EarningsTest, BasicPayOnlyKeepsItems0And1) {
  Items items{};
  for (int i = 0; i <= 12; ++i) items[i] = 10 + i;
  CalcContext ctx;
  // The option is off in a new context, so the first call must change nothing.
  apply_basic_pay_only(ctx, items);
  EXPECT_EQ(items[5], 15);
  ctx.run.quarterly = true;
  apply_basic_pay_only(ctx, items);
  // Item 11 keeps its 21 although the items it sums are cleared: the function does not add up
  // again.
  for (int i = 0; i <= 12; ++i)
    EXPECT_EQ(items[i], (i <= 1 || i == 11) ? 10 + i : 0) << "item " << i;
}

TEST(EarningsTest, DaysWorkedAskedUnlessWholePeriod) {
  CalcContext ctx;
  // 120 and the prepared answer 60 differ, so the result tells which of the two was used.
  ctx.period_days = 120;
  RecordingPrompts prompts;
  prompts.days = 60;
  // A new context covers the whole period, so the period days come back and no question is
  // recorded.
  EXPECT_EQ(ask_days_worked(ctx, prompts), 120);
  EXPECT_TRUE(prompts.asked.empty());
  ctx.run.whole_period = false;
  EXPECT_EQ(ask_days_worked(ctx, prompts), 60);
  ASSERT_EQ(prompts.asked.size(), 1u);
  // The question carries the period days, so its text must be built from the 120 of the context.
  EXPECT_EQ(prompts.asked[0], days_worked_prompt(120));
}

TEST(EarningsTest, ProrationRoundsEachItemThenSumsItem11) {
  Items items{};
  // The 999 in item 11 is a leftover on purpose: prorate must overwrite it, neither scaling it nor
  // adding it to the sum.
  const double amounts[13] = {985.00, 50.00, 0, 33.33, 35.00, 0, 0, 0, 0, 0, 170.78, 999, 100};
  for (int i = 0; i <= 12; ++i) items[i] = amounts[i];
  prorate(15, 30, items);
  // 15 of 30 days halves every earning item (item 3 is checked at 10 days, its half
  // 16.665 sits on a binary rounding edge).
  EXPECT_DOUBLE_EQ(items[0], 492.50);
  EXPECT_DOUBLE_EQ(items[1], 25.00);
  EXPECT_DOUBLE_EQ(items[4], 17.50);
  EXPECT_DOUBLE_EQ(items[10], 85.39);
  EXPECT_DOUBLE_EQ(items[12], 50.00);

  // Filled again because the first call halved the amounts in place.
  for (int i = 0; i <= 12; ++i) items[i] = amounts[i];
  prorate(10, 30, items);
  // 985/3 = 328.333 -> 328.33, 50/3 = 16.667 -> 16.67, 33.33/3 = 11.11, 35/3 = 11.667 -> 11.67,
  // 170.78/3 = 56.927 -> 56.93; item 11 = 328.33 + 16.67 + 11.11 + 11.67 + 56.93 = 424.71.
  EXPECT_DOUBLE_EQ(items[11], 424.71);
  // 100 / 3, prorated like the earnings but absent from the 424.71 of item 11.
  EXPECT_DOUBLE_EQ(items[12], 33.33);
}

TEST(EarningsTest, BasesAndAllowanceA) {
  // The starting date itself still gives 0; the allowance counts from the day after.
  EXPECT_EQ(allowance_a(on(1, 7, 2007)), 0);
  EXPECT_EQ(allowance_a(on(30, 7, 2007)), 140.80);
  Items items{};
  // Only items 0, 7 and 11 are read for the bases, so they are set by hand and need not add up.
  items[0] = 985.00;
  items[7] = 44.00;
  items[11] = 1495.91;
  const Bases b2007 = contribution_bases(items, 140.80, on(30, 12, 2007));
  EXPECT_DOUBLE_EQ(b2007.basic, 985.00);
  EXPECT_DOUBLE_EQ(b2007.partial, 1495.91);
  // 985.00 + 140.80.
  EXPECT_DOUBLE_EQ(b2007.pension, 1125.80);  // item 7 joins only from 2008
  // 1495.91 + 140.80; the position allowance is not added separately to this base.
  EXPECT_DOUBLE_EQ(b2007.extended, 1636.71);
  const Bases b2008 = contribution_bases(items, 140.80, on(30, 1, 2008));
  // The same items under a 2008 date: 1125.80 + 44.00.
  EXPECT_DOUBLE_EQ(b2008.pension, 1169.80);
}

}  // namespace
}  // namespace payroll
