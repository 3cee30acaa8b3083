#include "variants/subpay/subpay_leave_compensation.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "variants/subpay/subpay_testing.h"

namespace payroll {
namespace {

// June 2012 for a teacher ΠΕ70 of grade 18 served from 1/9/2011 to 21/6/2012 (291 days),
// insured with ΙΚΑ, tax 60.00, in an office that gives 2 leave days per 30 days of service.
class SubpayLeaveCompensationTest : public testing::Test {
 protected:
  SubpayRecord record_ = [] {
    SubpayRecord r = SubpayRecord::new_record(2011);
    r.set_branch("ΠΕ70"_cp);
    r.set_insurance_package(101);
    r.set_income_tax(60.00);
    r.set_postal_savings_loan(25.00);  // not withheld from the compensation
    return r;
  }();
  CalcContext ctx_ = month_context(6, 2012, kTeachingStaff);
  SubpayRules rules_ = [] {
    SubpayRules r;
    r.leave_days_per_30 = 2;
    return r;
  }();
  RecordingPrompts prompts_;

  SubpayResult compute() {
    SubpayResult pay = compute_subpay_leave_compensation(record_, ctx_, prompts_, rules_);
    expect_identities(pay);
    return pay;
  }
};

TEST_F(SubpayLeaveCompensationTest, TheMonthsEarningsForTheCompensationDaysWithoutFunds) {
  // 2 × 291 ÷ 30 = 19.4 days: 985.00, 85.01, 288.14 and 50.00 × 19.4 ÷ 30 = 636.97, 54.97,
  // 186.33, 32.33; item 11 878.27; gross 910.60 with no ΙΚΑ, ΜΤΠΥ or ΤΠΔΥ. Tax 60.00 ×
  // 19.4 ÷ 30 = 38.80; paid 871.80, up to 872.00 in whole euro, in one instalment.
  const SubpayResult pay = compute();
  EXPECT_DOUBLE_EQ(pay.days_worked, 19.4);  // the posting's mark
  expect_items(pay, {{0, 636.97},  {4, 54.97},   {10, 186.33}, {11, 878.27}, {12, 32.33},
                     {15, 910.60}, {16, 38.60},  {31, 38.60},  {32, 872.00}, {36, 872.00},
                     {37, 872.00}});
  EXPECT_TRUE(prompts_.asked.empty());  // "Ολο το διαστημα" takes the default
}

TEST_F(SubpayLeaveCompensationTest, TheDaysAreAskedWithTheirDefault) {
  ctx_.run.whole_period = false;
  prompts_.days = 15;
  const SubpayResult pay = compute();
  ASSERT_EQ(prompts_.asked.size(), 1u);
  EXPECT_EQ(prompts_.asked[0], compensation_days_prompt(19.4));
  EXPECT_DOUBLE_EQ(pay.days_worked, 15);
  EXPECT_DOUBLE_EQ(pay.items[0], 492.50);  // 985.00 × 15 ÷ 30
}

TEST_F(SubpayLeaveCompensationTest, BuiltInSettingGivesNoDays) {
  rules_.leave_days_per_30 = 0;
  expect_items(compute(), {});
}

}  // namespace
}  // namespace payroll
