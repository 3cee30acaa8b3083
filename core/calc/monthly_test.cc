/*
 * Runs compute_month from end to end on hand-built records and compares the result with sums
 * worked out in the comments. A test fills a record, sets run and start-up options in the context
 * and loads RecordingPrompts with the answers to give; the same object logs the questions asked.
 * Later steps read earlier results, so a change to one rate or rounding can also move the totals,
 * item 15 and the instalments: redo the worked sums in step order.
 */
#include "core/calc/monthly.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

// A list shorter than 45 values still compiles and leaves the tail at 0, so count the values when
// editing one. EXPECT instead of ASSERT lets a single run report every wrong item.
void expect_items(const Items& items, const std::array<double, 45>& expected) {
  for (int i = 0; i <= 44; ++i) EXPECT_DOUBLE_EQ(items[i], expected[i]) << "item " << i;
}

// ΠΕ70 grade 18, family allowance 50.00, code 0, ΜΤΠΥ and ΤΕΑΔΥ member, tax 100.00,
// loans: 20.00 recovery (slot 1), 30.00 postal consumer (slot 2).
EmployeeRecord teacher() {
  // Returned by value, so a test can alter its own record without touching the others. The
  // expected sums of several tests rest on these amounts.
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
  r.set_first_name("ΓΙΩΡΓΟΣ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(18);
  r.set_family_allowance(50.00);
  r.set_income_tax(100.00);
  // Slot 1 ends up in item 39 and slot 2 in item 30; both are copied after the contributions are
  // worked out.
  r.set_loan(LoanSlot::overpayment_recovery, Loan{20.00, Date{}, ""});
  r.set_loan(LoanSlot::postal_consumer, Loan{30.00, Date{}, ""});
  return r;
}

// The remainder of the net is below half the unit here, so the tax absorbs it and the net goes
// down to the multiple of 2.00.
TEST(MonthlyTest, TeacherDecember2009) {
  RecordingPrompts prompts;
  const PayResult pay =
      compute_month(teacher(), month_context(12, 2009, kTeachingStaff), prompts);
  // Earnings: 985.00, 50.00, item 4 105.00, item 10 355.91, item 12 100.00;
  // item 11 = 1495.91. Bases: basic 985.00, pension 985 + 140.80 = 1125.80.
  // 16: 2.55 % × 1495.91 = 38.1457 -> 38.15.
  // 17: 1 % × (1495.91 + 100 − 985) + 4 % × 1125.80 = 6.1091 + 45.032 -> 51.14.
  // 19: Q = 2 % × 510.91 = 10.22, E = 3 % × 985 = 29.55, P = 39.77; item 19 = 69.32.
  // 22: 4 % × 985 = 39.40 (below the cap 99.91). 23: 6.67 % × 1125.80 = 75.0909 -> 75.09.
  // 13 = E0 = 29.55; 14 = 1495.91 + 100 + 29.55 = 1625.46.
  // Copied: 30 = 30.00, 39 = 20.00. 41 = 100 + 38.15 + 51.14 + 69.32 + 39.40 + 75.09 + 50
  // = 423.10, 42 = 1202.36; r = 0.36 < 1.00 -> 15 = 100.36, 41 = 423.46, 42 = 1202.00.
  expect_items(pay.items, {985.00, 50.00, 0, 0, 105.00, 0, 0, 0, 0, 0, 355.91, 1495.91,
                           100.00, 29.55, 1625.46, 100.36, 38.15, 51.14, 0, 69.32, 0, 0,
                           39.40, 75.09, 0, 0, 0, 0, 0, 0, 30.00, 0, 0, 0, 0, 0, 0, 0, 0,
                           20.00, 0, 423.46, 1202.00, 601.00, 601.00});
  // The employer's 29.55 is added to the gross through item 13 and withheld again inside item 19
  // (39.77 + 29.55 = 69.32), so it leaves the net as it was.
  EXPECT_DOUBLE_EQ(pay.employer[kTeadyEmployer], 29.55);
  // Starts at 1 to pass over the share just checked; the remaining employer shares must be exactly
  // 0.
  for (int e = 1; e < kEmployerShareCount; ++e) EXPECT_EQ(pay.employer[e], 0);
  EXPECT_TRUE(prompts.asked.empty());  // whole period, allowances whole, no strikes
}

// Covers the other side of the net rounding: a remainder of 1.71 is at least half the unit, so the
// tax drops by 0.29 and the net rises from 577.71 to 578.00.
TEST(MonthlyTest, AdministrativeEmployeeMay2010With20DaysAndAStrike) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_surname("ΝΙΚΟΛΑΟΥ"_cp);
  r.set_first_name("ΕΛΕΝΗ"_cp);
  r.set_branch("ΔΕ1"_cp);
  r.set_pay_grade(10);
  r.set_personal_difference(100.00);
  r.set_innovation_allowance(40.00);
  r.set_position_allowance(50.00);
  r.set_deduction_kind(2);
  r.set_teach_member(true);
  r.set_mtpy_member(false);
  r.set_income_tax(80.00);
  r.set_alimony(30.00);  // not withheld from a ΤΕΑΧ member
  CalcContext ctx = month_context(5, 2010, kAdministrativeStaff);
  ctx.run.whole_period = false;
  ctx.run.strikes = true;
  RecordingPrompts prompts;
  // The 20 days count twice: they scale the earnings by 20 / 30 and they divide the daily amount
  // of the strike deduction, which is then taken for 2 days.
  prompts.days = 20;
  prompts.strike = 2;
  const PayResult pay = compute_month(r, ctx, prompts);
  // Basic: S = 651 + 8 × 28 = 875, × 1.17 = 1023.75 -> 1024, + 50 (ΔΕ1) = 1074,
  // + 27 (26.85) + 21 (21.48) = 1122.00. Item 3: 100 × 0.88 = 88.00; item 6 as entered
  // 40.00; item 7: 44.00; item 12: ΔΕ top 17, grade 10 > 4, so 64.00.
  // × 20 / 30: 748.00, 58.67, 26.67, 29.33, item 12 42.67; item 11 = 862.67.
  // Bases: pension 748 + 140.80 + 29.33 = 918.13, extended 862.67 + 140.80 = 1003.47.
  // 16: 2.55 % × 862.67 = 21.998 -> 22.00. 17 (not a member): 1 % × 862.67 -> 8.63.
  // 19: 0 (ΤΕΑΧ member). 22: 4 % × 862.67 = 34.5068 -> 34.51.
  // 23: 6.67 % × 1003.47 = 66.9314 -> 66.93. 24: P = E = 3 % × 862.67 = 25.88 -> 51.76.
  // 13 = E1 = 25.88; 14 = 862.67 + 42.67 + 25.88 = 931.22.
  // Strike: C = 22.00 + 8.63 + 34.51 + 66.93 + 51.76 = 183.83; daily = (931.22 − 183.83)
  // × 1.2 / 20 = 44.8434 -> 44.84; item 40 = 89.68.
  // 41 = 80 + 22.00 + 8.63 + 34.51 + 66.93 + 51.76 + 89.68 = 353.51; 42 = 577.71;
  // r = 1.71 >= 1.00 -> 15 = 80 + 1.71 − 2 = 79.71, 41 = 353.22, 42 = 578.00.
  expect_items(pay.items, {748.00, 0, 0, 58.67, 0, 0, 26.67, 29.33, 0, 0, 0, 862.67, 42.67,
                           25.88, 931.22, 79.71, 22.00, 8.63, 0, 0, 0, 0, 34.51, 66.93, 51.76,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 89.68, 353.22, 578.00,
                           289.00, 289.00});
  EXPECT_DOUBLE_EQ(pay.employer[kTeachEmployer], 25.88);
  EXPECT_DOUBLE_EQ(pay.days_worked, 20);
  // ASSERT stops the test before a list that is too short gets indexed. The order matters too: the
  // days are asked before the deductions, since the strike amount depends on them.
  ASSERT_EQ(prompts.asked.size(), 2u);
  EXPECT_EQ(prompts.asked[0], days_worked_prompt(30));
  EXPECT_EQ(prompts.asked[1], strike_days_prompt("ΝΙΚΟΛΑΟΥ ΕΛΕΝΗ"_cp));
}

// No tax is entered, yet item 15 is 0.38: the net rounding writes its remainder there even when
// the record withholds nothing.
TEST(MonthlyTest, TsayMemberJanuary2011) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(10);
  r.set_deduction_kind(8);
  r.set_pension_fund_amount(120.00);
  CalcContext ctx = month_context(1, 2011, kTeachingStaff);
  ctx.startup.tsay = true;
  RecordingPrompts prompts;
  const PayResult pay = compute_month(r, ctx, prompts);
  // Basic: 875 × 1.37 = 1198.75 -> 1199, T = 1249, + 31 (31.225) + 25 (24.98) = 1305.00.
  // Item 4 85.01, item 10 288.14, item 12 100 / 2 = 50.00; item 11 = 1678.15.
  // Bases: basic 1305, pension 1445.80.
  // 16: code 8 pays none. 17: 1 % × (1678.15 + 50 − 1305) + 4 % × 1445.80 = 4.2315 +
  // 57.832 -> 62.06. 19: G2, P = E = 3 % × 1678.15 = 50.34; item 19 = 100.68.
  // 22: code 8 nothing + 1 % × 1728.15 = 17.28. 23: code 8 nothing.
  // ΤΣΑΥ kind A on 1678.15: W1 111.93, W2 223.70, W3 14.77, W4 83.91, W6 67.13, W7 42.79,
  // W8 85.59; 25 = 335.63, 26 = 14.77, 27 = 67.13, 28 = 128.38, 29 = 83.91; extra 22.15.
  // 36: 2 % × 1678.15 = 33.56. 13 = 50.34 + 223.70 + 85.59 = 359.63; 14 = 2087.78.
  // 41 = 62.06 + 100.68 + 17.28 + 335.63 + 14.77 + 67.13 + 128.38 + 83.91 + 33.56 = 843.40;
  // 42 = 1244.38; r = 0.38 -> 15 = 0.38, 41 = 843.78, 42 = 1244.00.
  expect_items(pay.items, {1305.00, 0, 0, 0, 85.01, 0, 0, 0, 0, 0, 288.14, 1678.15, 50.00,
                           359.63, 2087.78, 0.38, 0, 62.06, 0, 100.68, 0, 0, 17.28, 0, 0,
                           335.63, 14.77, 67.13, 128.38, 83.91, 0, 0, 0, 0, 0, 0, 33.56, 0,
                           0, 0, 0, 843.78, 1244.00, 622.00, 622.00});
  EXPECT_DOUBLE_EQ(pay.employer[kTeadyEmployer], 50.34);
  EXPECT_DOUBLE_EQ(pay.employer[kPensionEmployer], 223.70);
  EXPECT_EQ(pay.employer[kSupplementaryEmployer], 0);
  EXPECT_DOUBLE_EQ(pay.employer[kHealthEmployer], 85.59);
  // Held apart from item 13, whose 359.63 is just 50.34 + 223.70 + 85.59, so this share does not
  // raise the gross.
  EXPECT_DOUBLE_EQ(pay.tsay_extra_employer, 22.15);
}

TEST(MonthlyTest, Ola0KeepsEmployerSharesAndCopiedAmounts) {
  CalcContext ctx = month_context(12, 2009, kTeachingStaff);
  ctx.startup.ola0 = true;
  RecordingPrompts prompts;
  const PayResult pay = compute_month(teacher(), ctx, prompts);
  // As the December 2009 teacher, but items 16–40 cleared before item 13: 13 = 29.55,
  // 14 = 1625.46, then 15 = 100, 30 = 30.00, 39 = 20.00: 41 = 150.00, 42 = 1475.46;
  // r = 1.46 -> 15 = 99.46, 41 = 149.46, 42 = 1476.00.
  EXPECT_DOUBLE_EQ(pay.items[13], 29.55);
  EXPECT_DOUBLE_EQ(pay.items[14], 1625.46);
  // Cleared before the record's amounts are copied, which is why items 30 and 39 below survive
  // while these stay 0.
  for (int i : {16, 17, 19, 22, 23}) EXPECT_EQ(pay.items[i], 0) << i;
  EXPECT_DOUBLE_EQ(pay.items[30], 30.00);
  EXPECT_DOUBLE_EQ(pay.items[39], 20.00);
  EXPECT_DOUBLE_EQ(pay.items[15], 99.46);
  EXPECT_DOUBLE_EQ(pay.items[42], 1476.00);
  EXPECT_DOUBLE_EQ(pay.items[43], 738.00);
}

TEST(MonthlyTest, BasicPayOnly) {
  CalcContext ctx = month_context(12, 2009, kTeachingStaff);
  // This flag has two effects: the earnings after item 1 are dropped, and the whole net goes into
  // the first instalment, leaving 0 for the second.
  ctx.run.quarterly = true;
  RecordingPrompts prompts;
  EmployeeRecord r = teacher();
  // Empty loans keep items 30 and 39 at 0; otherwise 50.00 more would be withheld and the net
  // would differ.
  r.set_loan(LoanSlot::overpayment_recovery, Loan{});
  r.set_loan(LoanSlot::postal_consumer, Loan{});
  const PayResult pay = compute_month(r, ctx, prompts);
  // Items 0 and 1 only: item 11 = 1035.00. 16: 2.55 % × 1035 = 26.39.
  // 17: 1 % × (1035 − 985) + 4 % × 1125.80 = 0.50 + 45.032 -> 45.53. 19, 22, 23 are 0.
  // 14 = 1035.00; 41 = 100 + 26.39 + 45.53 = 171.92, 42 = 863.08; r = 1.08 -> 15 = 99.08,
  // 42 = 864.00, in one instalment.
  expect_items(pay.items, {985.00, 50.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1035.00, 0, 0, 1035.00,
                           99.08, 26.39, 45.53, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 171.00, 864.00, 864.00, 0});
}

TEST(MonthlyTest, FifteenOfThirtyDaysHalvesEveryEarningOnce) {
  CalcContext ctx = month_context(12, 2008, kTeachingStaff);
  ctx.run.whole_period = false;
  RecordingPrompts prompts;
  prompts.days = 15;
  const PayResult pay = compute_month(teacher(), ctx, prompts);
  // 985.00, 50.00, item 4 70.00, item 10 341.56, item 12 100.00, each halved.
  EXPECT_DOUBLE_EQ(pay.items[0], 492.50);
  EXPECT_DOUBLE_EQ(pay.items[1], 25.00);
  EXPECT_DOUBLE_EQ(pay.items[4], 35.00);
  EXPECT_DOUBLE_EQ(pay.items[10], 170.78);
  EXPECT_DOUBLE_EQ(pay.items[12], 50.00);
  // Sum of the halved items 0 to 10: 492.50 + 25.00 + 35.00 + 170.78. Item 12 is left out, as it
  // enters only the gross.
  EXPECT_DOUBLE_EQ(pay.items[11], 723.28);
  // The bases are taken from items already prorated. A base of 985.00 would mean they were
  // computed too early, 246.25 that the halving was done twice.
  EXPECT_DOUBLE_EQ(pay.bases.basic, 492.50);
}

TEST(MonthlyTest, NoDaysWorkedLeavesThePensionSchemeOut) {
  EmployeeRecord r = teacher();
  r.set_deduction_kind(4);
  CalcContext ctx = month_context(12, 2009, kTeachingStaff);
  ctx.run.whole_period = false;
  ctx.run.strikes = true;
  RecordingPrompts prompts;
  prompts.days = 0;
  const PayResult pay = compute_month(r, ctx, prompts);
  // 0 of 30 days scales the earnings to 0, and the checks below follow from that.
  EXPECT_EQ(pay.items[11], 0);
  for (int item = 25; item <= 29; ++item) EXPECT_EQ(pay.items[item], 0) << item;
  EXPECT_EQ(pay.items[13], 0);
  EXPECT_EQ(pay.items[30], 0);  // nothing copied without earnings
  EXPECT_EQ(prompts.asked.size(), 1u);  // days only: no strike question at 0 days
}

// Item 14 is 29.55 lower than for the same teacher without leave, because item 13 is cleared
// together with the employer shares.
TEST(MonthlyTest, UnpaidLeaveWithholdsTheWholeMonth) {
  EmployeeRecord r = teacher();
  r.set_unpaid_leave(true);
  RecordingPrompts prompts;
  const PayResult pay =
      compute_month(r, month_context(12, 2009, kTeachingStaff), prompts);
  // 14 = 1495.91 + 100 = 1595.91, all withheld in item 39: net 0.
  EXPECT_DOUBLE_EQ(pay.items[14], 1595.91);
  // Replaces the 20.00 copied from the loan instead of adding to it, so the leave rule has to run
  // after the copying.
  EXPECT_DOUBLE_EQ(pay.items[39], 1595.91);
  EXPECT_EQ(pay.items[13], 0);
  // The entered 100.00 must be gone before the totals, or the net would be negative; a net of 0
  // has no remainder, so the rounding adds nothing back.
  EXPECT_EQ(pay.items[15], 0);
  EXPECT_EQ(pay.items[42], 0);
  for (double e : pay.employer) EXPECT_EQ(e, 0);
}

// The last character is the letter Χ, not a digit, so the number after the category is no integer.
// The branch is parsed first, before a question is asked or an item filled.
TEST(MonthlyTest, BadBranchEndsTheProgram) {
  EmployeeRecord r = teacher();
  r.set_branch("ΠΕ7Χ"_cp);
  RecordingPrompts prompts;
  EXPECT_THROW(compute_month(r, month_context(12, 2009, kTeachingStaff), prompts),
               ProgramEnd);
}

}  // namespace
}  // namespace payroll
