#include "variants/subpay/subpay_differences.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "variants/subpay/subpay_monthly.h"
#include "variants/subpay/subpay_testing.h"

namespace payroll {
namespace {

// October 2011 paid on grade 18, entitled to grade 17: a teacher ΠΕ70, ΙΚΑ 101, no tax.
//   entitled: item 0 1025.00 (651 + 28 = 679, × 1.37 → 930, + 50 = 980, + 25 + 20), item 11
//     1398.15, B 1448.15; ΜΤΠΥ 13.98, ΤΠΔΥ 14.48; ΙΚΑ 231.70 + 7.24, 406.35 + 7.24; gross
//     1861.74; 1180.75 paid, down to 1180.00 with 0.75 of tax.
//   received: item 0 985.00, item 11 1358.15, B 1408.15; ΜΤΠΥ 13.58, ΤΠΔΥ 14.08; ΙΚΑ
//     225.30 + 7.04, 395.13 + 7.04; gross 1810.32; 1148.15 paid, down to 1148.00 (0.15).
// One piece of 30 days without a bonus date: the amounts are the differences.
class SubpayDifferencesTest : public testing::Test {
 protected:
  CalcContext ctx_ = month_context(10, 2011, kTeachingStaff);
  RecordingPrompts prompts_;
  SubpayRecord received_ = [] {
    SubpayRecord r = SubpayRecord::new_record(2011);
    r.set_branch("ΠΕ70"_cp);
    r.set_insurance_package(101);
    return r;
  }();
  SubpayRecord entitled_ = [this] {
    SubpayRecord r = received_;
    r.set_pay_grade(17);
    return r;
  }();
  DifferencePiece piece_ = period_pieces(on(1, 10, 2011), on(30, 10, 2011), 2011).at(0);

  SubpayDifferenceTotals one_piece(const SubpayRecord& entitled, const SubpayRecord& received,
                                   bool same_year) {
    SubpayDifferenceTotals totals;
    const DifferenceRules rules = subpay_difference_rules(DifferenceKind::back_pay,
                                                          ctx_.reference, entitled, same_year,
                                                          false);
    subpay_difference_piece(compute_subpay_month(entitled, ctx_, prompts_),
                            compute_subpay_month(received, ctx_, prompts_), piece_, rules,
                            totals);
    return totals;
  }
};

TEST_F(SubpayDifferencesTest, BackPayWithTheHalfMonthOfSamonimoi) {
  const SubpayDifferenceTotals totals = one_piece(entitled_, received_, true);
  // The differences: 0 and 11 40.00, 13 and 33 11.42, 15 51.42, 16 0.60, 17 and 30 0.40,
  // 34 6.60, 35 18.02. SAMONIMOI: item 19 = 40.00 ÷ 2; the flat tax (40.00 − 20.00) × 15 %.
  EXPECT_DOUBLE_EQ(totals.accumulated[19], 20.00);
  EXPECT_DOUBLE_EQ(totals.accumulated[16], 3.00);
  EXPECT_DOUBLE_EQ(totals.accumulated[34], 6.60);
  // Closing: 15 = 40.00 + 11.42; 31 = 3.00 + 0.40 + 20.00 + 0.40 = 23.80; 32 = 27.62;
  // paid 27.62 − 18.02 = 9.60 at once.
  const SubpayResult pay = close_subpay_differences(totals, entitled_);
  expect_identities(pay, /*union_dues_sent=*/true);
  expect_items(pay, {{0, 40.00},  {11, 40.00}, {13, 11.42}, {15, 51.42}, {16, 3.00},
                     {17, 0.40},  {19, 20.00}, {30, 0.40},  {31, 23.80}, {32, 27.62},
                     {33, 11.42}, {34, 6.60},  {35, 18.02}, {36, 9.60},  {37, 9.60}});
}

TEST_F(SubpayDifferencesTest, WithoutSamonimoiNothingIsHalvedIntoItem19) {
  const SubpayResult pay = close_subpay_differences(one_piece(entitled_, received_, false),
                                                    entitled_);
  expect_identities(pay);
  EXPECT_DOUBLE_EQ(pay.items[16], 6.00);  // 40.00 × 15 %
  EXPECT_DOUBLE_EQ(pay.items[36], 26.60);  // 51.42 − 6.80 − 18.02
  // Nor for a ΤΕΑΧ member or code 2, SAMONIMOI or not.
  SubpayRecord member = entitled_;
  member.set_teach_member(true);
  EXPECT_FALSE(subpay_difference_rules(DifferenceKind::back_pay, ctx_.reference, member, true,
                                       false).teady_share);
  member = entitled_;
  member.set_deduction_kind(2);
  EXPECT_FALSE(subpay_difference_rules(DifferenceKind::back_pay, ctx_.reference, member, true,
                                       false).teady_share);
}

TEST_F(SubpayDifferencesTest, LessThanNothingIsToldBeforeClosing) {
  // Paid on grade 17 and entitled to 18: every difference of the first test turned negative,
  // moved down into item 0 and up again into item 38, which stays below zero.
  EXPECT_TRUE(subpay_differences_below_zero(one_piece(received_, entitled_, false)));
  EXPECT_FALSE(subpay_differences_below_zero(one_piece(entitled_, received_, false)));
  // Entitled to what was paid: nothing to pay is not less than nothing.
  EXPECT_FALSE(subpay_differences_below_zero(one_piece(received_, received_, false)));
}

TEST_F(SubpayDifferencesTest, DifferencesBelowNothingEndTheProgram) {
  const SubpayDifferenceTotals totals = one_piece(received_, entitled_, false);
  try {
    close_subpay_differences(totals, received_);
    FAIL() << "closed an employee whose differences are below zero";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.exit_code, 5);
  }
}

}  // namespace
}  // namespace payroll
