#include "variants/subpay/subpay_bonus.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "variants/subpay/subpay_testing.h"

namespace payroll {
namespace {

// Easter 2011 (15/4/2011, 120 days from 16/12/2010) for a substitute serving throughout, on
// 20 hours of 24, code 2, package 101, with EIDIKA and TEADY.
class SubpayBonusTest : public testing::Test {
 protected:
  SubpayRecord record_ = [] {
    SubpayRecord r = SubpayRecord::new_record(2010);  // 1/9/2010 to 21/6/2011
    r.set_branch("ΠΕ70"_cp);
    r.set_working_hours(20);
    r.set_deduction_kind(2);
    r.set_insurance_package(101);
    r.set_income_tax(80.00);  // a month's tax, not the bonus's
    r.set_postal_savings_loan(25.00);  // not withheld from a bonus
    return r;
  }();
  CalcContext ctx_ = bonus_context(BonusKind::easter, 2011, month_context(4, 2011, kTeachingStaff));
  SubpayRules rules_ = [] {
    SubpayRules r;
    r.samonimoi = r.eidika = r.teady = true;
    return r;
  }();
  RecordingPrompts prompts_;

  SubpayResult compute() {
    SubpayResult pay = compute_subpay_bonus(record_, BonusKind::easter, ctx_, prompts_, rules_);
    expect_identities(pay);
    return pay;
  }
};

TEST_F(SubpayBonusTest, EasterForTheDaysAndTheHours) {
  // 500.00 halved for Easter = 250.00 × 120 ÷ 120 × 20 ÷ 24 = 208.33 = item 11 = B.
  // No ΜΤΠΥ in a bonus; ΤΕΑΔΥ (G2) 3 % = 6.25; provident fund (code 2) 4 % = 8.33; ΤΠΔΥ
  // 1 % = 2.08. ΙΚΑ 101: employee 16 % = 33.33, employer 28.06 % = 58.46 (no raise before
  // 8/2011). Gross 266.79; tax 10 % = 20.83; paid 266.79 − 37.49 − 91.79 = 137.51, up to
  // 138.00 in whole euro, in one instalment.
  const SubpayResult pay = compute();
  EXPECT_EQ(pay.days_worked, 120);
  expect_items(pay, {{0, 208.33},  {11, 208.33}, {13, 58.46},  {15, 266.79}, {16, 20.34},
                     {22, 6.25},   {23, 8.33},   {30, 2.08},   {31, 37.00},  {32, 229.79},
                     {33, 58.46},  {34, 33.33},  {35, 91.79},  {36, 138.00}, {37, 138.00}});
  EXPECT_TRUE(prompts_.asked.empty());
}

TEST_F(SubpayBonusTest, TheDaysOfServiceAreTheQuestionsDefault) {
  ctx_.run.whole_period = false;
  prompts_.days = 60;
  const SubpayResult pay = compute();
  ASSERT_EQ(prompts_.asked.size(), 1u);
  EXPECT_EQ(prompts_.asked[0], days_worked_prompt(120));
  // 250.00 × 60 ÷ 120 × 20 ÷ 24 = 104.17.
  EXPECT_DOUBLE_EQ(pay.items[0], 104.17);
  // Appointed on 1/3/2011: 45 days (1/3 to 15/4) are offered.
  record_.set_appointment_date(on(1, 3, 2011));
  prompts_.days.reset();
  EXPECT_DOUBLE_EQ(compute().items[0], 78.13);  // 250 × 45 ÷ 120 × 20 ÷ 24 = 78.125
  EXPECT_EQ(prompts_.asked.back(), days_worked_prompt(45));
}

TEST_F(SubpayBonusTest, NoBonusForTheMarkedEmployees) {
  record_.set_special_cases("Δ"_cp);
  expect_items(compute(), {});
}

}  // namespace
}  // namespace payroll
