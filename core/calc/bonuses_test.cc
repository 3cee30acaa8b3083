/*
 * Checks the bonus run from its context up to whole pay results, against amounts worked out by
 * hand. The first tests look at the reference date, the divisor and item 0 alone; the later ones
 * send a record through compute_bonus() and compare items, employer share and the questions asked.
 * All contexts come from one helper, so kind and year fix the date whose rules apply. teacher()
 * carries amounts that a bonus has to ignore, so a monthly rule applied by mistake shows up as a
 * wrong item or total.
 */
#include "core/calc/bonuses.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

// The month given to month_context() has no effect: bonus_context() puts its own date, divisor and
// run kind over the base. What stays from the base is the staff kind and the default run options,
// whole_period among them.
CalcContext bonus(BonusKind kind, int year) {
  return bonus_context(kind, year, month_context(1, year, kTeachingStaff));
}

TEST(BonusesTest, ReferenceDateAndDivisorOfEachBonus) {
  struct Case { BonusKind kind; Date ref; int divisor; } cases[] = {
      {BonusKind::easter, on(15, 4, 2009), 120},
      {BonusKind::christmas, on(15, 12, 2009), 240},
      {BonusKind::leave, on(1, 7, 2009), 360},
  };
  for (const auto& c : cases) {
    const CalcContext ctx = bonus(c.kind, 2009);
    EXPECT_EQ(ctx.reference, c.ref);
    EXPECT_EQ(ctx.period_days, c.divisor);
    EXPECT_EQ(ctx.run_kind, RunKind::bonus);
  }
}

// Days count against the divisor of the kind, so 60 days are half an Easter bonus and 180 days
// three quarters of a Christmas one. The year 2010 shows both rules: Easter falls on 15/4, before
// the flat 500.00 starts, the other two after it. The last case lands on half a cent and has to go
// up.
TEST(BonusesTest, BonusAmount) {
  struct Case { const char* note; BonusKind kind; int year; double salary; double days;
                double amount; } cases[] = {
      {"Easter before 6/2010: 1000 × 0.7 = 700, halved", BonusKind::easter, 2009, 1000.00, 120,
       350.00},
      {"Christmas before 6/2010 is not halved", BonusKind::christmas, 2009, 1000.00, 240,
       700.00},
      {"Easter 2010 still × 0.7", BonusKind::easter, 2010, 1000.00, 120, 350.00},
      {"Christmas from 6/2010: 500.00", BonusKind::christmas, 2010, 1000.00, 240, 500.00},
      {"leave allowance 2010: 250.00", BonusKind::leave, 2010, 1000.00, 360, 250.00},
      {"Easter 2011 prorated: 250 × 60 / 120", BonusKind::easter, 2011, 1000.00, 60, 125.00},
      {"Christmas 2009, 180 of 240 days: 689.50 × 0.75 = 517.125", BonusKind::christmas, 2009,
       985.00, 180, 517.13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_DOUBLE_EQ(bonus_amount(c.salary, c.kind, c.days, bonus(c.kind, c.year)), c.amount);
  }
}

// Only the deduction kind differs between callers. It picks the contribution group: code 2 pays
// contributions in a bonus run, code 0 does not.
EmployeeRecord teacher(int code) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(18);
  r.set_family_allowance(50.00);  // not part of a bonus
  r.set_income_tax(300.00);       // replaced by the bonus's 10 %
  r.set_deduction_kind(static_cast<std::uint8_t>(code));
  r.set_loan(LoanSlot::postal_consumer, Loan{30.00, Date{}, ""});  // not withheld
  r.set_alimony(40.00);                                             // not withheld
  r.set_special_cases("κ"_cp);                                       // nothing asked
  return r;
}

// Compares all 45 items, the zero ones too, so an amount written to the wrong item also fails. A
// braced list that is too short still compiles and leaves the remaining expected values at 0.
void expect_items(const Items& items, const std::array<double, 45>& expected) {
  for (int i = 0; i <= 44; ++i) EXPECT_DOUBLE_EQ(items[i], expected[i]) << "item " << i;
}

TEST(BonusesTest, EasterExampleOfABasicSalaryOf1000) {
  // ΤΕ1 grade 14 in 2007: S = 651 + 4 × 28 = 763, × 1.31 = 999.53 -> 1000.00.
  EmployeeRecord r = teacher(0);
  r.set_branch("ΤΕ1"_cp);
  r.set_pay_grade(14);
  RecordingPrompts prompts;
  const PayResult pay =
      compute_bonus(r, BonusKind::easter, bonus(BonusKind::easter, 2007), prompts);
  // 1000 × 0.7 = 700.00, halved 350.00, all 120 days; code 0 pays nothing in a bonus run;
  // the tax is 35.00 and the net 315.00 is already whole.
  EXPECT_DOUBLE_EQ(pay.items[0], 350.00);
  EXPECT_DOUBLE_EQ(pay.items[14], 350.00);
  EXPECT_DOUBLE_EQ(pay.items[15], 35.00);
  // The total deductions equal the tax, which shows that neither the loan nor the alimony of
  // teacher() was withheld.
  EXPECT_DOUBLE_EQ(pay.items[41], 35.00);
  EXPECT_DOUBLE_EQ(pay.items[42], 315.00);
  EXPECT_DOUBLE_EQ(pay.items[43], 315.00);
}

TEST(BonusesTest, Christmas2009WithCode2) {
  CalcContext ctx = bonus(BonusKind::christmas, 2009);
  ctx.run.whole_period = false;
  // Partial allowances would have the "κ" employee of teacher() asked in a regular month. Here the
  // days must stay the one question.
  ctx.run.allowances_whole = false;
  RecordingPrompts prompts;
  prompts.days = 180;
  const PayResult pay = compute_bonus(teacher(2), BonusKind::christmas, ctx, prompts);
  // Item 0: 985.00 × 0.7 = 689.50, × 180 / 240 = 517.125 -> 517.13 = item 11.
  // Extended base 517.13 + 140.80 = 657.93.
  // 19: P = E = 3 % × 517.13 = 15.51, item 19 = 31.02. 22: 4 % × 517.13 = 20.69.
  // 23: 6.67 % × 657.93 = 43.8839 -> 43.88. 13 = 15.51, 14 = 532.64.
  // 15 = 10 % × 517.13 = 51.71; 41 = 147.30, 42 = 385.34; r = 0.34 < 0.50 ->
  // 15 = 52.05, 41 = 147.64, 42 = 385.00, paid at once.
  expect_items(pay.items, {517.13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 517.13, 0, 15.51, 532.64,
                           52.05, 0, 0, 0, 31.02, 0, 0, 20.69, 43.88, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 147.64, 385.00, 385.00, 0});
  // The employer's 15.51 raises the gross through item 13 and is taken off again inside item 19,
  // so it leaves the net as it was: 532.64 − 147.64 = 385.00.
  EXPECT_DOUBLE_EQ(pay.employer[kTeadyEmployer], 15.51);
  // An ASSERT, because the next line reads asked[0] and must not run when nothing was asked.
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0], days_worked_prompt(240));
}

TEST(BonusesTest, LeaveAllowanceOf1July2007GetsNoAllowanceA) {
  RecordingPrompts prompts;
  const PayResult pay =
      compute_bonus(teacher(2), BonusKind::leave, bonus(BonusKind::leave, 2007), prompts);
  // Basic salary 892.00 (before 2008), × 0.7 = 624.40, halved 312.20; A = 0 on 1/7/2007
  // itself, so the extended base is 312.20.
  // 19: 3 % × 312.20 = 9.366 -> 9.37, item 19 = 18.74. 22: 12.488 -> 12.49.
  // 23: 6.67 % × 312.20 = 20.8237 -> 20.82. 14 = 321.57. 15 = 31.22; 41 = 83.27,
  // 42 = 238.30; r = 0.30 -> 15 = 31.52, 42 = 238.00.
  EXPECT_DOUBLE_EQ(pay.items[0], 312.20);
  EXPECT_EQ(pay.allowance_a, 0);
  EXPECT_DOUBLE_EQ(pay.items[23], 20.82);
  EXPECT_DOUBLE_EQ(pay.items[14], 321.57);
  EXPECT_DOUBLE_EQ(pay.items[15], 31.52);
  EXPECT_DOUBLE_EQ(pay.items[42], 238.00);
  EXPECT_DOUBLE_EQ(pay.items[43], 238.00);
  // whole_period is still on from the default options, so the full 360 days are taken without a
  // question.
  EXPECT_TRUE(prompts.asked.empty());
}

TEST(BonusesTest, Easter2010HalvesAllowanceAAndMarkerDeltaPaysNothing) {
  CalcContext ctx = bonus(BonusKind::easter, 2010);
  ctx.run.whole_period = false;
  RecordingPrompts prompts;
  prompts.days = 60;
  PayResult pay = compute_bonus(teacher(2), BonusKind::easter, ctx, prompts);
  // 985 × 0.7 = 689.50, halved 344.75, × 60 / 120 = 172.375 -> 172.38; A = 70.40.
  // 23: 6.67 % × (172.38 + 70.40) = 16.1934 -> 16.19.
  EXPECT_DOUBLE_EQ(pay.items[0], 172.38);
  EXPECT_DOUBLE_EQ(pay.allowance_a, 70.40);
  EXPECT_DOUBLE_EQ(pay.items[23], 16.19);

  EmployeeRecord marked = teacher(2);
  marked.set_special_cases("Δ"_cp);
  // Context and answered days are the same as in the first call, so the marker alone accounts for
  // the zeros.
  pay = compute_bonus(marked, BonusKind::easter, ctx, prompts);
  for (int i = 0; i <= 44; ++i) EXPECT_EQ(pay.items[i], 0) << "item " << i;
}

TEST(BonusesTest, CodesOfGroup1PayOnlyTheTax) {
  RecordingPrompts prompts;
  const PayResult pay =
      compute_bonus(teacher(0), BonusKind::christmas, bonus(BonusKind::christmas, 2010), prompts);
  // 500.00 from 1/6/2010; code 0 pays nothing in a bonus run (its bases are 0);
  // 15 = 50.00; net 450.00.
  EXPECT_DOUBLE_EQ(pay.items[14], 500.00);
  // The tax is 10 % of 500.00 and the net already whole, so no rounding remainder is added to it.
  EXPECT_DOUBLE_EQ(pay.items[41], 50.00);
  EXPECT_DOUBLE_EQ(pay.items[42], 450.00);
}

}  // namespace
}  // namespace payroll
