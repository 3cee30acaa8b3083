/*
 * Runs each deduction step on a hand-filled PayResult and checks the items by number, so a shift
 * in the item numbering shows up here as well. Helpers build a month for the strike deduction, a
 * record with eight loans and a fully paid month. RecordingPrompts supplies the strike days and
 * records the questions, which lets the tests check that a question was asked or left out.
 */
#include "core/calc/deductions.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

// The two reference dates lie on either side of the rule's start, and the same result is reused,
// so the second call has to replace the 0 of the first.
TEST(DeductionsTest, SolidarityLevyFrom2011) {
  PayResult pay;
  pay.items[11] = 1678.15;
  CalcContext ctx;
  ctx.reference = on(30, 12, 2010);
  solidarity_levy(ctx, pay);
  EXPECT_EQ(pay.items[36], 0);
  ctx.reference = on(30, 1, 2011);
  solidarity_levy(ctx, pay);
  EXPECT_DOUBLE_EQ(pay.items[36], 33.56);  // 2 % × 1678.15 = 33.563
}

TEST(DeductionsTest, Ola0ClearsItems16To40AndKeepsTheEmployerShares) {
  PayResult pay;
  // Each item holds its own number, so a failure shows which one was wrongly cleared or kept.
  for (int i = 0; i <= 44; ++i) pay.items[i] = i;
  pay.employer = {1, 2, 3, 4, 5, 0};
  clear_deductions(pay);
  // The conditional covers the whole "or": items outside 16 to 40 keep their number, those inside
  // become 0.
  for (int i = 0; i <= 44; ++i) EXPECT_EQ(pay.items[i], i < 16 || i > 40 ? i : 0) << i;
  EXPECT_EQ(pay.employer[4], 5);
}

TEST(DeductionsTest, EmployerSupplementAndGross) {
  PayResult pay;
  pay.items[11] = 1500.00;
  pay.items[12] = 100.00;
  // The shares add up to 384.45, and 1500.00 + 100.00 + 384.45 gives the gross of 1984.45.
  pay.employer = {30.00, 45.00, 199.95, 45.00, 64.50, 0};
  EmployeeRecord r = EmployeeRecord::new_record();
  employer_supplement(r, pay);
  gross(pay);
  EXPECT_DOUBLE_EQ(pay.items[13], 384.45);
  EXPECT_DOUBLE_EQ(pay.items[14], 1984.45);
  // Only the supplement is computed again; item 14 would need another call of gross() to follow
  // it.
  r.set_unpaid_leave(true);
  employer_supplement(r, pay);
  EXPECT_EQ(pay.items[13], 0);
}

// Item 14 = 1000.00; C = 16 + 17 + 19 + 22 + 23 + 36 + 25 + 26 + 27 + 28 + 24 = 11 × 10.00;
// items 18, 20, 21, 29, 39 (not in C) hold 5.00 each.
PayResult strike_month(double days_worked) {
  PayResult pay;
  pay.items[14] = 1000.00;
  // The amounts are alike within each group and differ between the groups, so an item counted in
  // the wrong group changes the expected sums.
  for (int item : {16, 17, 19, 22, 23, 36, 25, 26, 27, 28, 24}) pay.items[item] = 10.00;
  for (int item : {18, 20, 21, 29, 39}) pay.items[item] = 5.00;
  pay.days_worked = days_worked;
  return pay;
}

TEST(DeductionsTest, StrikeDeductionOnTheDaysWorked) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_surname("ΠΑΠΑΣ"_cp);
  r.set_first_name("ΝΙΚΟΣ"_cp);
  CalcContext ctx;
  ctx.run.strikes = true;
  RecordingPrompts prompts;
  prompts.strike = 2;

  PayResult pay = strike_month(30);
  strike_deduction(r, ctx, prompts, pay);
  // (1000 − 110) × 1.2 / 30 = 35.60 a day, × 2.
  EXPECT_DOUBLE_EQ(pay.items[40], 71.20);
  // One question per call, and the name in it has lost the padding of the record's fields.
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0], strike_days_prompt("ΠΑΠΑΣ ΝΙΚΟΣ"_cp));

  // Half the days worked doubles the daily amount, which shows that the divisor is the days worked
  // and not a fixed 30.
  pay = strike_month(15);
  strike_deduction(r, ctx, prompts, pay);
  EXPECT_DOUBLE_EQ(pay.items[40], 142.40);  // 890 × 1.2 / 15 = 71.20 a day

  // D = C + 18 + 20 + 21 + 39 + 40 (29 is not in it).
  EXPECT_DOUBLE_EQ(overtime_tax_base(pay.items), 110.00 + 20.00 + 142.40);
}

TEST(DeductionsTest, NoStrikeQuestionWithoutTheOptionOnLeaveOrWithoutDays) {
  // Each variant has a single reason not to ask: 0 has the option off, 1 is on unpaid leave, 2 has
  // no days worked. The other conditions are met, so each guard is tested alone.
  for (int variant = 0; variant < 3; ++variant) {
    EmployeeRecord r = EmployeeRecord::new_record();
    CalcContext ctx;
    ctx.run.strikes = variant != 0;
    if (variant == 1) r.set_unpaid_leave(true);
    PayResult pay = strike_month(variant == 2 ? 0 : 30);
    // A leftover amount, to show that the item is reset even when the function returns early.
    pay.items[40] = 9;
    RecordingPrompts prompts;
    prompts.strike = 2;
    strike_deduction(r, ctx, prompts, pay);
    EXPECT_EQ(pay.items[40], 0) << variant;
    EXPECT_TRUE(prompts.asked.empty()) << variant;
  }
}

EmployeeRecord record_with_loans(std::string_view marks) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_mtpy_new_entrant(11.00);
  r.set_teady_new_entrant(12.00);
  // The instalments are 101.00 to 108.00, so an amount found in an item tells its slot. The empty
  // end date does not keep a loan from being withheld.
  for (int slot = 1; slot <= kLoanSlotCount; ++slot)
    r.set_loan(static_cast<LoanSlot>(slot), Loan{100.00 + slot, Date{}, ""});
  r.set_special_cases(marks);
  return r;
}

TEST(DeductionsTest, AmountsCopiedFromTheRecordWhenItem11IsPositive) {
  CalcContext ctx;
  PayResult pay;
  pay.items[11] = 1.00;
  copy_record_amounts(record_with_loans(""), ctx, pay);
  EXPECT_EQ(pay.items[18], 11.00);
  EXPECT_EQ(pay.items[20], 12.00);
  // Slots 1..8 feed items 39, 30, 31, 32, 33, 34, 35, 37.
  const int items[] = {39, 30, 31, 32, 33, 34, 35, 37};
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(pay.items[items[slot - 1]], 100.00 + slot);

  // Item 11 is 0 here, so neither the contributions nor the loans are copied.
  PayResult none;
  copy_record_amounts(record_with_loans(""), ctx, none);
  EXPECT_EQ(none.items[18], 0);
  EXPECT_EQ(none.items[39], 0);
}

TEST(DeductionsTest, EexAdditionsOnlyForTheWholeMarker) {
  struct Case { std::string_view marks; bool eex1; bool eex2; double item30; double item31; }
  // Without an addition items 30 and 31 hold the loans of slots 2 and 3, 102.00 and 103.00; an
  // addition brings them to 142.00 and 143.00. Each switch acts on its own item.
  cases[] = {
      {"1", true, false, 142.00, 103.00},
      {"Κ"_cp, true, true, 142.00, 143.00},
      {"Κ"_cp, false, true, 102.00, 143.00},
      {"1Κ"_cp, true, true, 102.00, 103.00},  // must be the whole text
      {"K", true, true, 102.00, 103.00},      // Latin K is not the marker
      {"1", false, false, 102.00, 103.00},
  };
  for (const auto& c : cases) {
    // The marks are in code page 737, so they are converted to make the trace readable.
    SCOPED_TRACE(cp737_to_utf8(c.marks));
    CalcContext ctx;
    ctx.startup.eex1 = c.eex1;
    ctx.startup.eex2 = c.eex2;
    PayResult pay;
    pay.items[11] = 1.00;
    copy_record_amounts(record_with_loans(c.marks), ctx, pay);
    EXPECT_EQ(pay.items[30], c.item30);
    EXPECT_EQ(pay.items[31], c.item31);
  }
}

// Items 11 = 1000, 12 = 100, 13 = 50, 14 = 1150, every item 15..40 = 1.00.
PayResult paid_month() {
  PayResult pay;
  pay.items[11] = 1000.00;
  pay.items[12] = 100.00;
  pay.items[13] = 50.00;
  pay.items[14] = 1150.00;
  // Nonzero deductions everywhere, so that an item the rules fail to clear is noticed.
  for (int i = 15; i <= 40; ++i) pay.items[i] = 1.00;
  pay.employer = {30.00, 20.00, 0, 0, 0, 0};
  pay.tsay_extra_employer = 3.00;
  return pay;
}

TEST(DeductionsTest, UnpaidLeaveAndAlpha) {
  // In the last case both branches run: the first sets the supplement to 0, so the second computes
  // 1000 + 100 + 0 = 1100 and carries 0 in item 19.
  struct Case { const char* note; bool leave; std::string_view marks; double item13; double item14;
                double item19; double item39; double e0; } cases[] = {
      {"unpaid leave: all withheld, no employer share", true, "", 0, 1100.00, 0, 1100.00, 0},
      {"α: the supplement carried in item 19", false, "α"_cp, 50.00, 1150.00, 50.00, 1100.00,
       30.00},
      {"both: the unpaid-leave result", true, "α"_cp, 0, 1100.00, 0, 1100.00, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_unpaid_leave(c.leave);
    r.set_special_cases(c.marks);
    PayResult pay = paid_month();
    unpaid_leave_rules(r, pay);
    EXPECT_EQ(pay.items[13], c.item13);
    EXPECT_EQ(pay.items[14], c.item14);
    EXPECT_EQ(pay.items[19], c.item19);
    EXPECT_EQ(pay.items[39], c.item39);
    for (int i = 15; i <= 40; ++i) {
      // These two are set again after the clearing and were checked above.
      if (i == 19 || i == 39) continue;
      EXPECT_EQ(pay.items[i], 0) << i;
    }
    EXPECT_EQ(pay.employer[kTeadyEmployer], c.e0);
    EXPECT_EQ(pay.tsay_extra_employer, c.leave ? 0 : 3.00);
  }
  // With neither leave nor the marker, the month has to come back unchanged.
  PayResult untouched = paid_month();
  unpaid_leave_rules(EmployeeRecord::new_record(), untouched);
  EXPECT_EQ(untouched.items, paid_month().items);
}

}  // namespace
}  // namespace payroll
