/*
 * Checks the differences calculation from cutting a period into pieces to the closed result of one
 * employee. The period tests look at dates, days and bonus codes. The calculation tests feed two
 * hand-made pay vectors, entitled and received, through difference_piece, which returns the
 * figures of the piece and adds them into a DifferenceTotals. That accumulator carries the sums
 * from one call to the next, so a test starts a fresh one where they must begin at zero. The
 * closing tests fill the accumulated vector by hand, which keeps their expected amounts
 * independent of the piece arithmetic.
 */
#include "core/calc/differences.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// Builds a result from pairs of item number and amount. Nothing is derived: sums such as item 11
// must be listed by the caller, and each item number must lie inside the vector.
PayResult pay_of(std::initializer_list<std::pair<int, double>> items) {
  PayResult p;
  for (const auto& [i, a] : items) p.items[static_cast<std::size_t>(i)] = a;
  return p;
}

TEST(DifferencesTest, PeriodCutAtMonthEndsWithDaysAndBonusCodes) {
  const auto pieces = period_pieces(on(1, 3, 0), on(15, 5, 0), 2009);  // year 0: payroll year
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].start, on(1, 3, 2009));
  EXPECT_EQ(pieces[0].end, on(30, 3, 2009));
  EXPECT_EQ(pieces[0].days, 30);
  EXPECT_EQ(pieces[0].bonus_codes, "");
  EXPECT_EQ(pieces[1].start, on(1, 4, 2009));
  EXPECT_EQ(pieces[1].end, on(30, 4, 2009));
  EXPECT_EQ(pieces[1].bonus_codes, "1");
  EXPECT_EQ(pieces[2].start, on(1, 5, 2009));
  EXPECT_EQ(pieces[2].end, on(15, 5, 2009));
  // The last piece keeps the given end instead of running to the 30th: 15 − 1 + 1 = 15 days.
  EXPECT_EQ(pieces[2].days, 15);

  // Over a year end the month after December is January of the next year.
  const auto over = period_pieces(on(10, 12, 2009), on(31, 1, 2010), 2010);
  ASSERT_EQ(over.size(), 2u);
  // Both ends count: 30 − 10 + 1 = 21 days, because December is cut at the 30th.
  EXPECT_EQ(over[0].days, 21);
  EXPECT_EQ(over[0].bonus_codes, "2");
  EXPECT_EQ(over[1].start, on(1, 1, 2010));
  // The piece runs to 31 January, but a month never counts more than 30 days.
  EXPECT_EQ(over[1].days, 30);

  EXPECT_TRUE(period_pieces(on(16, 5, 2009), on(15, 5, 2009), 2009).empty());
}

TEST(DifferencesTest, YearlyIncreaseIsOnePieceFromJanuary) {
  const auto may = yearly_increase_piece(5, 2009, false);
  ASSERT_EQ(may.size(), 1u);
  EXPECT_EQ(may[0].start, on(1, 1, 2009));
  EXPECT_EQ(may[0].end, on(30, 4, 2009));
  // Four months of 30 days, January to April, in one piece that is not cut at the month ends.
  EXPECT_EQ(may[0].days, 120);
  EXPECT_EQ(may[0].bonus_codes, "1");
  // January to July takes in both Easter and the leave allowance, hence two codes.
  EXPECT_EQ(yearly_increase_piece(8, 2009, false)[0].bonus_codes, "13");
  EXPECT_EQ(yearly_increase_piece(8, 2009, true)[0].bonus_codes, "1");  // DORO
  // The piece ends in February, before the Easter month, and still gets the code: DORO sets it
  // whatever the months are.
  EXPECT_EQ(yearly_increase_piece(3, 2009, true)[0].bonus_codes, "1");
  EXPECT_TRUE(yearly_increase_piece(1, 2009, false).empty());
}

TEST(DifferencesTest, BonusShareHeadingByCodes) {
  EXPECT_EQ(bonus_share_heading(""), "");
  EXPECT_EQ(bonus_share_heading("1"), "ΠΑΣΧΑ"_cp);
  EXPECT_EQ(bonus_share_heading("2"), "ΧΡΙΣΤ"_cp);
  EXPECT_EQ(bonus_share_heading("3"), "ΑΔΕΙΑ"_cp);
  EXPECT_EQ(bonus_share_heading("21"), "ΔΩΡΑ"_cp);
}

// Entitled against received: the basic salary 100.00 more, the remote-area allowance 10.00
// more, the health contribution 3.00 more.
const PayResult kEntitled = pay_of({{0, 1000}, {3, 50}, {5, 20}, {11, 1070}, {12, 100}, {16, 30}});
// Item 11 is typed in and has to agree with the earnings: 900 + 50 + 10 = 960 here, 1000 + 50 + 20
// = 1070 above. Item 12 is equal in both, so its difference adds 0 to the tax base.
const PayResult kReceived = pay_of({{0, 900}, {3, 50}, {5, 10}, {11, 960}, {12, 100}, {16, 27}});

// The rules are given by kind and date alone, so their defaults apply: bonus share allowed and
// ΤΕΑΔΥ share withheld.
TEST(DifferencesTest, BackPayPieceWithEasterInIt) {
  const DifferencePiece april{on(1, 4, 2009), on(30, 4, 2009), 30, "1"};
  DifferenceTotals totals;
  const PieceVectors v = difference_piece(kEntitled, kReceived, april,
                                          {DifferenceKind::back_pay, on(30, 4, 2009)}, totals);
  EXPECT_DOUBLE_EQ(v.difference[0], 100);
  EXPECT_DOUBLE_EQ(v.amount[0], 100);
  EXPECT_DOUBLE_EQ(v.bonus_share[0], 50);  // Easter: half the month's difference
  EXPECT_DOUBLE_EQ(v.bonus_share[5], 0);   // only items 0 and 3 carry a bonus
  EXPECT_DOUBLE_EQ(v.difference[3], 0);
  const Items& a = totals.accumulated;
  // The month's amount of 100 plus the Easter share of 50.
  EXPECT_DOUBLE_EQ(a[0], 150);
  EXPECT_DOUBLE_EQ(a[5], 10);
  // The Easter share of 50 is not in here. Item 11 takes its own difference, 1070 − 960, and is
  // summed again from the earnings at closing.
  EXPECT_DOUBLE_EQ(a[11], 110);
  EXPECT_DOUBLE_EQ(a[16], 3);
  EXPECT_DOUBLE_EQ(a[21], 50);  // ΤΕΑΔΥ: half of one month's basic-salary difference
  EXPECT_DOUBLE_EQ(a[15], 9);   // (110 − 50 + 0) × 15 %
}

TEST(DifferencesTest, PiecesAddUpAndDaysProrate) {
  DifferenceTotals totals;
  // The last two values are no_bonus and teady_share. With the share off, the tax base is the
  // whole of item 11.
  const DifferenceRules rules{DifferenceKind::back_pay, on(30, 5, 2009), false, false};
  difference_piece(kEntitled, kReceived, {on(1, 3, 2009), on(30, 3, 2009), 30, ""}, rules, totals);
  const PieceVectors half =
      difference_piece(kEntitled, kReceived, {on(1, 5, 2009), on(15, 5, 2009), 15, ""}, rules,
                       totals);
  // 100 × 15 ÷ 30 for the basic salary; item 11 gives 110 × 15 ÷ 30 = 55 in the same way.
  EXPECT_DOUBLE_EQ(half.amount[0], 50);
  EXPECT_DOUBLE_EQ(half.amount[11], 55);
  EXPECT_DOUBLE_EQ(totals.accumulated[0], 150);
  EXPECT_DOUBLE_EQ(totals.accumulated[11], 165);
  EXPECT_DOUBLE_EQ(totals.accumulated[21], 0);     // no ΤΕΑΔΥ share for this employee
  // Worked on the sum of both pieces, 110 + 55. The tax is set anew after each piece, so the 16.50
  // of the first one is replaced and not added to.
  EXPECT_DOUBLE_EQ(totals.accumulated[15], 24.75);  // 165 × 15 %
}

// The basic salary differs by 100, so each expected share can be read as a percentage.
TEST(DifferencesTest, BonusShareByCodeAndDate) {
  struct Case {
    std::string codes;
    Date reference;
    bool no_bonus;
    double share;
  } cases[] = {
      {"2", on(30, 12, 2009), false, 100},   // Christmas: the whole difference
      {"21", on(30, 4, 2009), false, 150},   // both bonuses of one piece
      {"3", on(30, 7, 2009), false, 50},
      {"1", on(30, 4, 2010), false, 35},     // from 1/1/2010: × 0.7
      {"1", on(30, 6, 2010), false, 0},      // from 1/6/2010: none
      {"2", on(30, 12, 2009), true, 0},      // "Δ": no bonus
  };
  for (const auto& c : cases) {
    DifferenceTotals totals;
    DifferenceRules rules{DifferenceKind::back_pay, c.reference, c.no_bonus, true};
    // The piece has a single day, yet the shares come out in full: they are taken from the month's
    // difference of 100, not from the day's amount of 3.33.
    const PieceVectors v = difference_piece(kEntitled, kReceived,
                                            {c.reference, c.reference, 1, c.codes}, rules, totals);
    EXPECT_DOUBLE_EQ(v.bonus_share[0], c.share) << c.codes << " " << c.reference.month;
  }
}

TEST(DifferencesTest, YearlyIncreaseTaxAndNegativeTeadyShare) {
  DifferenceTotals totals;
  difference_piece(kEntitled, kReceived, {on(1, 1, 2009), on(30, 3, 2009), 90, ""},
                   {DifferenceKind::yearly_increase, on(30, 3, 2009)}, totals);
  // Three months of the difference: 110 × 90 ÷ 30.
  EXPECT_DOUBLE_EQ(totals.accumulated[11], 330);
  // Half of one month's basic-salary difference, even though the piece covers 90 days.
  EXPECT_DOUBLE_EQ(totals.accumulated[21], 50);
  EXPECT_DOUBLE_EQ(totals.accumulated[15], 28);  // (330 − 50) × 10 %, item 12 left out

  DifferenceTotals lower;  // received more than entitled: no ΤΕΑΔΥ share
  // The two vectors change places, so the basic-salary difference is −100. A share of −50 would be
  // a refund, and the item stays at 0 instead.
  difference_piece(kReceived, kEntitled, {on(1, 1, 2009), on(30, 1, 2009), 30, ""},
                   {DifferenceKind::yearly_increase, on(30, 1, 2009)}, lower);
  EXPECT_DOUBLE_EQ(lower.accumulated[21], 0);
}

// Rows two to five and the last two each break one condition of the ΤΕΑΔΥ share; kind 3 shows that
// an odd kind other than 11 keeps it.
TEST(DifferencesTest, RulesFromTheRecord) {
  struct Case {
    bool teach, teady;
    int kind;
    bool oxita, quarterly;
    bool share;
  } cases[] = {
      {false, true, 0, false, false, true},  {true, true, 0, false, false, false},
      {false, false, 0, false, false, false}, {false, true, 4, false, false, false},
      {false, true, 11, false, false, false}, {false, true, 3, false, false, true},
      {false, true, 0, true, false, false},  {false, true, 0, false, true, false},
  };
  for (const auto& c : cases) {
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_teach_member(c.teach);
    r.set_teady_member(c.teady);
    r.set_deduction_kind(static_cast<std::uint8_t>(c.kind));
    const DifferenceRules rules =
        difference_rules(DifferenceKind::back_pay, on(30, 3, 2009), r, c.oxita, c.quarterly);
    EXPECT_EQ(rules.teady_share, c.share) << c.teach << c.teady << c.kind << c.oxita << c.quarterly;
    // A new record has no "Δ" marker, so none of these settings may switch the bonus share off.
    EXPECT_FALSE(rules.no_bonus);
  }
  EmployeeRecord d = EmployeeRecord::new_record();
  d.set_special_cases("Δ"_cp);
  EXPECT_TRUE(
      difference_rules(DifferenceKind::back_pay, on(30, 3, 2009), d, false, false).no_bonus);
}

TEST(DifferencesTest, ClosingMovesNegativesAndPaysInOneInstalment) {
  const EmployeeRecord r = EmployeeRecord::new_record();
  DifferenceTotals t;
  t.accumulated[0] = 100;
  t.accumulated[11] = 100;
  t.accumulated[14] = 100;
  t.accumulated[15] = 10;
  t.accumulated[16] = -5;  // a contribution paid back lowers the tax line
  const PayResult pay = close_differences(t, r);
  // Item 16 is carried into the item before it: 10 − 5 = 5.
  EXPECT_DOUBLE_EQ(pay.items[15], 5);
  EXPECT_DOUBLE_EQ(pay.items[16], 0);
  EXPECT_DOUBLE_EQ(pay.items[41], 5);
  // Item 14 less item 41: 100 − 5 = 95, all of it placed in the first instalment.
  EXPECT_DOUBLE_EQ(pay.items[42], 95);
  EXPECT_DOUBLE_EQ(pay.items[43], 95);
  EXPECT_DOUBLE_EQ(pay.items[44], 0);

  DifferenceTotals up;  // item 0 negative: carried forward into item 3
  up.accumulated[0] = -10;
  up.accumulated[3] = 30;
  up.accumulated[11] = 20;
  up.accumulated[14] = 20;
  const PayResult moved = close_differences(up, r);
  EXPECT_DOUBLE_EQ(moved.items[0], 0);
  EXPECT_DOUBLE_EQ(moved.items[1], 0);
  // The −10 passes through items 1 and 2, which are empty, and is absorbed here: 30 − 10 = 20.
  EXPECT_DOUBLE_EQ(moved.items[3], 20);
  EXPECT_DOUBLE_EQ(moved.items[42], 20);

  DifferenceTotals incentive;  // item 12 goes into item 10, past the sum in item 11
  incentive.accumulated[10] = 20;
  incentive.accumulated[11] = 20;
  incentive.accumulated[12] = -5;
  incentive.accumulated[14] = 15;
  const PayResult past = close_differences(incentive, r);
  // 20 − 5 = 15. Had the −5 gone into item 11, the new sum over the earnings would have wiped it
  // out.
  EXPECT_DOUBLE_EQ(past.items[10], 15);
  EXPECT_DOUBLE_EQ(past.items[11], 15);  // summed again from the earnings
  EXPECT_DOUBLE_EQ(past.items[12], 0);
  EXPECT_DOUBLE_EQ(past.items[14], 15);
}

// The results end with the totals of the pay-amounts screen. Accumulated: item 0 is the
// amount 40.00 and the Easter share 20.00; item 11 holds the difference of item 11 alone,
// 40.00, as do 14 (40.00) and the tax 10 % of it (4.00); incentive 5.00, employer 2.00.
// Closed: 11 = 60.00 + 0 = 60.00; 14 = 60.00 + 5.00 + 2.00 = 67.00; 41 = 4.00;
// 42 = 67.00 − 4.00 = 63.00 = 43; 44 = 0.
TEST(DifferencesTest, ClosingEndsWithTheTotalsOfThePayAmounts) {
  DifferenceTotals t;
  t.accumulated[0] = 60;
  t.accumulated[11] = 40;
  t.accumulated[12] = 5;
  t.accumulated[13] = 2;
  t.accumulated[14] = 40;
  t.accumulated[15] = 4;
  const Items it = close_differences(t, EmployeeRecord::new_record()).items;
  EXPECT_DOUBLE_EQ(it[11], 60);
  EXPECT_DOUBLE_EQ(it[14], 67);
  EXPECT_DOUBLE_EQ(it[41], 4);
  EXPECT_DOUBLE_EQ(it[42], 63);
  EXPECT_DOUBLE_EQ(it[43], 63);
  EXPECT_DOUBLE_EQ(it[44], 0);
}

TEST(DifferencesTest, DifferencesBelowNothingEndTheProgram) {
  DifferenceTotals t;
  t.accumulated[10] = 20;
  t.accumulated[12] = -30;  // down to item 0, then up to item 44
  EXPECT_TRUE(differences_below_zero(t));
  DifferenceTotals even = t;  // a negative item that the others make up for
  // Of the −30, item 10 absorbs 20. The remaining −10 travels down to item 3 and is used up there,
  // so nothing reaches item 44.
  even.accumulated[3] = 10;
  EXPECT_FALSE(differences_below_zero(even));
  try {
    close_differences(t, EmployeeRecord::new_record());
    // Reached when closing returns normally; without it a missing ProgramEnd would let the test
    // pass.
    FAIL() << "no end";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.exit_code, 5);
  }
}

}  // namespace
}  // namespace payroll
