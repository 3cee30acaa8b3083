/*
 * Checks the pay-amounts screen from the arithmetic outwards: first the totals alone, then the key
 * movements, then the drawn screen and whole editing sessions with queued keys. Most tests start
 * from the same month, whose totals are easy to follow by hand.
 */
#include "shell/pay_amounts_screen.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

std::vector<int> repeat(int key, int n) {
  return std::vector<int>(static_cast<std::size_t>(n), key);
}

// Gives a partial total of 1235.50, a gross of 1250 with items 12 and 13, deductions of 30.25 +
// 9.75 = 40 and a net of 1210. The totals are left for the test to compute.
ResultsVector month() {
  ResultsVector r;
  r[0] = 1200;
  r[1] = 35.5;
  r[12] = 10;
  r[13] = 4.5;
  r[16] = 30.25;
  r[40] = 9.75;
  return r;
}

TEST(PayAmountsTotals, AreRecomputedFromTheItems) {
  ResultsVector r = month();
  recompute_pay_totals(r, {});
  EXPECT_DOUBLE_EQ(r[11], 1235.5);
  EXPECT_DOUBLE_EQ(r[14], 1250);
  EXPECT_DOUBLE_EQ(r[41], 40);
  EXPECT_DOUBLE_EQ(r[42], 1210);
  EXPECT_DOUBLE_EQ(r[43], 605);
  EXPECT_DOUBLE_EQ(r[44], 605);

  r[0] = 1200.03;  // net 1210.03: the first fortnight is half of it rounded to cents
  recompute_pay_totals(r, {});
  EXPECT_DOUBLE_EQ(r[43], 605.02);
  EXPECT_DOUBLE_EQ(r[44], 605.01);

  recompute_pay_totals(r, {.overtime = false, .split_fortnights = false});
  EXPECT_DOUBLE_EQ(r[43], 1210.03);
  EXPECT_DOUBLE_EQ(r[44], 0);

  // Overtime: items 0 and 1 are hours and the hourly rate.
  recompute_pay_totals(r, {.overtime = true, .split_fortnights = true});
  // Nothing but items 0 and 1 is set among 0 to 10, so the partial total is 0 and the gross is
  // just 10 + 4.50.
  EXPECT_DOUBLE_EQ(r[11], 0);
  EXPECT_DOUBLE_EQ(r[14], 14.5);
}

// The cases cover both ends, the jump over items 11 to 14, a full round in each direction and the
// rows where the shorter earnings column limits the move, such as 40 to 10.
TEST(PayAmountsNavigation, SkipsTheTotalsAndJumpsBetweenTheColumns) {
  struct Case {
    int item, key, next;
  } cases[] = {
      {9, keys::kEnter, 10},  {10, keys::kEnter, 15}, {10, keys::kDown, 15}, {40, keys::kDown, 40},
      {15, keys::kUp, 10},    {0, keys::kUp, 0},      {3, keys::kRight, 18}, {18, keys::kRight, 31},
      {31, keys::kRight, 3},  {3, keys::kLeft, 31},   {31, keys::kLeft, 18}, {18, keys::kLeft, 3},
      {27, keys::kRight, 40}, {40, keys::kRight, 10}, {40, keys::kLeft, 27}, {10, keys::kLeft, 38},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pay_amounts_next(c.item, c.key), c.next) << c.item << " " << c.key;
}

class PayAmountsScreenTest : public ::testing::Test {
 protected:
  PayAmountsScreenTest() : catalogue_(permpay_catalogue({})) {}
  PayItemsCatalogue catalogue_;
  TestScreen t_;
};

TEST_F(PayAmountsScreenTest, ShowsTheThreeAreas) {
  ResultsVector r = month();
  recompute_pay_totals(r, {});
  show_pay_amounts(t_.screen, r, catalogue_);
  EXPECT_EQ(t_.text(6, 3, 17), " Α Π Ο Λ Α Β Ε Σ ");
  EXPECT_EQ(t_.text(45, 3, 19), " Κ Ρ Α Τ Η Σ Ε Ι Σ ");
  EXPECT_EQ(t_.text(34, 20, 13), " Σ Υ Ν Ο Λ Α ");
  EXPECT_EQ(t_.text(2, 4, 16), " ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ ");
  EXPECT_EQ(t_.text(21, 4, 7), "1200.00");
  EXPECT_EQ(t_.text(2, 15, 15), " ΜΕΡΙΚΟ ΣΥΝΟΛΟ ");
  EXPECT_EQ(t_.text(21, 18, 7), "1250.00");
  EXPECT_EQ(t_.text(30, 4, 17), " ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ ");  // deduction names cut to 15
  EXPECT_EQ(t_.text(48, 5, 7), "  30.25");
  EXPECT_EQ(t_.text(55, 16, 15), " ΛΟΓΩ ΑΠΕΡΓΙΑΣ ");
  EXPECT_EQ(t_.text(73, 16, 7), "   9.75");
  EXPECT_EQ(t_.text(2, 22, 19), " Δεκαπενθήμερα  Α: ");
  EXPECT_EQ(t_.text(21, 22, 9), "   605.00");
  EXPECT_EQ(t_.text(48, 22, 9), "   605.00");
}

TEST_F(PayAmountsScreenTest, TotalsFollowEveryFieldAndEndKeepsTheAmounts) {
  ResultsVector r = month();
  recompute_pay_totals(r, {});
  // Seven backspaces empty "1200.00"; the four on the next field empty "0.00".
  t_.term.press(repeat(keys::kBackspace, 7)).type("1000").press(keys::kRight);  // item 0 -> 15
  t_.term.press(repeat(keys::kBackspace, 4)).type("20").press(keys::kEnter);    // item 15
  // The keys run out while the form is open, which leaves the screen as it was after the second
  // field. The exception also skips the copy back into r, so the second run can make the same
  // changes from the same start.
  try {
    edit_pay_amounts(t_.screen, r, catalogue_);
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(21, 15, 7), "1035.50");    // item 11 at once
  // The gross is 1000 + 35.50 + 14.50 = 1050 and the deductions are 40 + 20.
  EXPECT_EQ(t_.text(48, 21, 9), "   990.00");  // net 1050 - 60
  t_.term.press(repeat(keys::kBackspace, 7)).type("1000").press(keys::kRight);
  t_.term.press(repeat(keys::kBackspace, 4)).type("20").press(keys::kEnd);
  ASSERT_EQ(edit_pay_amounts(t_.screen, r, catalogue_), FormExit::finished);
  EXPECT_DOUBLE_EQ(r[0], 1000);
  EXPECT_DOUBLE_EQ(r[15], 20);
  EXPECT_DOUBLE_EQ(r[41], 60);
  EXPECT_DOUBLE_EQ(r[42], 990);
  EXPECT_DOUBLE_EQ(r[43], 495);
}

TEST_F(PayAmountsScreenTest, AFirstFortnightHoldingTheWholeNetStaysSo) {
  ResultsVector r = month();
  // Stores 0 in item 44, which is what the editor reads on opening to decide against splitting.
  recompute_pay_totals(r, {.overtime = false, .split_fortnights = false});
  t_.term.press(repeat(keys::kBackspace, 7)).type("1000").press(keys::kEnd);
  ASSERT_EQ(edit_pay_amounts(t_.screen, r, catalogue_), FormExit::finished);
  // 1000 + 35.50 + 14.50 - 40, all in the first fortnight.
  EXPECT_DOUBLE_EQ(r[43], 1010);
  EXPECT_DOUBLE_EQ(r[44], 0);
}

TEST_F(PayAmountsScreenTest, EscLeavesTheVectorAsItWas) {
  ResultsVector r = month();
  const ResultsVector before = r;
  // Enter completes the field before Esc, so an amount has already been taken and totalled by the
  // time the form is cancelled.
  t_.term.press(repeat(keys::kBackspace, 7)).type("1").press(keys::kEnter).press(keys::kEsc);
  EXPECT_EQ(edit_pay_amounts(t_.screen, r, catalogue_), FormExit::cancelled);
  EXPECT_EQ(r, before);
}

}  // namespace
}  // namespace payroll
