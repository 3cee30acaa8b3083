#include "variants/subpay/subpay_monthly.h"

#include <gtest/gtest.h>

#include <map>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

TEST(ServiceDaysTest, OverlapOfTheMonthWithTheAppointment) {
  struct Case {
    const char* note;
    Date appointment, release;
    int month, year, days;
  } cases[] = {
      {"taken up on the 15th", on(15, 9, 2012), on(21, 6, 2013), 9, 2012, 16},
      {"released on the 21st", on(15, 9, 2012), on(21, 6, 2013), 6, 2013, 21},
      {"a whole month between", on(15, 9, 2012), on(21, 6, 2013), 1, 2013, 30},
      {"after the release", on(15, 9, 2012), on(21, 6, 2013), 7, 2013, 0},
      {"before taking up duty", on(15, 9, 2012), on(21, 6, 2013), 8, 2012, 0},
      {"within one month", on(10, 3, 2013), on(20, 3, 2013), 3, 2013, 11},
      {"day 31 counts as 30", on(31, 3, 2013), on(21, 6, 2013), 3, 2013, 1},
      {"dates never entered", Date{}, Date{}, 3, 2013, 30},
      {"released before appointed", on(20, 3, 2013), on(10, 3, 2013), 3, 2013, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(service_days(c.appointment, c.release, c.month, c.year), c.days);
  }
}

TEST(ServiceDaysTest, HoursFactor) {
  EXPECT_DOUBLE_EQ(hours_factor(0), 1);
  EXPECT_DOUBLE_EQ(hours_factor(12), 0.5);
  EXPECT_DOUBLE_EQ(hours_factor(24), 1);
  EXPECT_DOUBLE_EQ(hours_factor(25), 1);
}

// A teacher ΠΕ70, grade 18, in September 2012: every dated rule holds. Before proration
// item 0 = 985.00 (651 + 0 steps, × 1.37 → 892, + 50 = 942, + 24 + 19), item 4 = 85.01,
// item 10 = 288.14, item 12 = 50.00 (100.00 halved from 2011).
class SubpayMonthTest : public testing::Test {
 protected:
  SubpayRecord record_ = SubpayRecord::new_record(2012);
  CalcContext ctx_ = month_context(9, 2012, kTeachingStaff);
  RecordingPrompts prompts_;

  SubpayResult compute() { return compute_subpay_month(record_, ctx_, prompts_); }

  static void expect_items(const SubpayResult& pay, const std::map<int, double>& want) {
    for (int item = 0; item < kSubpayItemCount; ++item) {
      const auto it = want.find(item);
      EXPECT_DOUBLE_EQ(pay.items[item], it == want.end() ? 0 : it->second) << "item " << item;
    }
  }
};

TEST_F(SubpayMonthTest, WholeMonthWithIkaAndTax) {
  record_.set_income_tax(100.00);
  const SubpayResult pay = compute();
  EXPECT_EQ(pay.days_worked, 30);
  // B = 1408.15: employee 16 % = 225.30, employer 28.06 % = 395.13, each + 7.04.
  // Gross 1358.15 + 50.00 + 402.17; deductions 100.00 + 634.51 leave 1075.81, brought
  // up to 1076.00 by taking 0.19 off the tax.
  expect_items(pay, {{0, 985.00},   {4, 85.01},    {10, 288.14},  {11, 1358.15},
                     {12, 50.00},   {13, 402.17},  {15, 1810.32}, {16, 99.81},
                     {31, 734.32},  {32, 1076.00}, {33, 402.17},  {34, 232.34},
                     {35, 634.51},  {36, 1076.00}, {37, 538.00},  {38, 538.00}});
  EXPECT_TRUE(prompts_.asked.empty());  // the days of service are never asked
  EXPECT_EQ(pay.results_vector().item_count(), kSubpayItemCount);
  EXPECT_DOUBLE_EQ(pay.results_vector()[36], 1076.00);
}

TEST_F(SubpayMonthTest, PartMonthWithTheReducedPackage103) {
  record_.set_appointment_date(on(15, 9, 2012));
  record_.set_insurance_package(103);
  record_.set_contribution_reduction(true);
  const SubpayResult pay = compute();
  // 16 days: 525.33, 45.34, 153.67, 26.67; B = 751.01. Employee 9.665 % = 72.59,
  // employer 25.06 % = 188.20, each + 3.76. The net 674.66 goes down to 674.00.
  expect_items(pay, {{0, 525.33},  {4, 45.34},   {10, 153.67}, {11, 724.34},
                     {12, 26.67},  {13, 191.96}, {15, 942.97}, {16, 0.66},
                     {31, 268.97}, {32, 674.00}, {33, 191.96}, {34, 76.35},
                     {35, 268.31}, {36, 674.00}, {37, 337.00}, {38, 337.00}});
}

TEST_F(SubpayMonthTest, NotInsuredWithIkaWhateverThePackage) {
  record_.set_ika_insured(false);
  record_.set_insurance_package(105);
  const SubpayResult pay = compute();
  expect_items(pay, {{0, 985.00},   {4, 85.01},    {10, 288.14}, {11, 1358.15},
                     {12, 50.00},   {15, 1408.15}, {16, 0.15},   {31, 0.15},
                     {32, 1408.00}, {36, 1408.00}, {37, 704.00}, {38, 704.00}});
}

TEST_F(SubpayMonthTest, ReducedTimetablePaysInProportionToTheHours) {
  record_.set_working_hours(20);  // 20 of 24 hours: as 25 days of 30
  record_.set_ika_insured(false);
  const SubpayResult pay = compute();
  EXPECT_DOUBLE_EQ(pay.items[0], 820.83);
  EXPECT_DOUBLE_EQ(pay.items[4], 70.84);
  EXPECT_DOUBLE_EQ(pay.items[10], 240.12);
  EXPECT_DOUBLE_EQ(pay.items[11], 1131.79);
  EXPECT_DOUBLE_EQ(pay.items[12], 41.67);
}

TEST_F(SubpayMonthTest, FundsOfTheRecordAndTheirEmployerShares) {
  record_.set_ika_insured(false);
  record_.set_teach_member(true);
  record_.set_deduction_kind(4);  // ΤΣΜΕΔΕ full rate set and 83.20
  record_.set_postal_savings_loan(30.00);
  record_.set_deposits_loan(20.00);
  record_.set_overpayment_recovery(10.00);
  const SubpayResult pay = compute();
  // ΤΕΑΧ: code 4 is no G1 code and not 2: nothing.
  EXPECT_DOUBLE_EQ(pay.items[18], 0);
  // On the partial base 1358.15: W1 90.59 + W2 181.04, W3 83.20, W6 54.33,
  // W7 29.20 + W8 58.40, W4 40.74 + W5 40.74.
  EXPECT_DOUBLE_EQ(pay.items[20], 271.63);
  EXPECT_DOUBLE_EQ(pay.items[21], 83.20);
  EXPECT_DOUBLE_EQ(pay.items[23], 54.33);
  EXPECT_DOUBLE_EQ(pay.items[24], 87.60);
  EXPECT_DOUBLE_EQ(pay.items[25], 81.48);
  EXPECT_DOUBLE_EQ(pay.items[14], 280.18);  // 181.04 + 40.74 + 58.40
  EXPECT_DOUBLE_EQ(pay.items[15], 1688.33);
  EXPECT_DOUBLE_EQ(pay.items[26], 10.00);
  EXPECT_DOUBLE_EQ(pay.items[28], 30.00);
  EXPECT_DOUBLE_EQ(pay.items[29], 20.00);
  // 578.24 + 60.00 withheld leave 1050.09; 0.09 goes onto the tax.
  EXPECT_DOUBLE_EQ(pay.items[16], 0.09);
  EXPECT_DOUBLE_EQ(pay.items[31], 638.33);
  EXPECT_DOUBLE_EQ(pay.items[32], 1050.00);
}

TEST_F(SubpayMonthTest, TeachByDeductionKind) {
  record_.set_ika_insured(false);
  record_.set_teach_member(true);
  struct Case {
    int code;
    double item18, item14;
  } cases[] = {
      {0, 49.25, 0},       // 5 % of 985.00, below the cap of 62.00
      {2, 81.48, 40.74},   // 3 % of 1358.15 from each side
      {14, 0, 0},          // codes 14 and 15 pay no fund
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    record_.set_deduction_kind(static_cast<std::uint8_t>(c.code));
    const SubpayResult pay = compute();
    EXPECT_DOUBLE_EQ(pay.items[18], c.item18);
    EXPECT_DOUBLE_EQ(pay.items[14], c.item14);
  }
}

TEST_F(SubpayMonthTest, StrikeDaysAskedWhenStrikesHappened) {
  record_.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
  record_.set_first_name("ΝΙΚΟΣ"_cp);
  ctx_.run.strikes = true;
  prompts_.strike = 2;
  const SubpayResult pay = compute();
  ASSERT_EQ(prompts_.asked.size(), 1u);
  EXPECT_EQ(prompts_.asked[0], strike_days_prompt("ΠΑΠΑΔΟΠΟΥΛΟΣ ΝΙΚΟΣ"_cp));
  // (1810.32 − 634.51) × 1.2 ÷ 30 = 47.03 a day.
  EXPECT_DOUBLE_EQ(pay.items[27], 94.06);
}

TEST_F(SubpayMonthTest, UnpaidLeaveWithholdsTheMonthAgain) {
  record_.set_unpaid_leave(true);
  record_.set_income_tax(100.00);
  record_.set_teach_member(true);
  const SubpayResult pay = compute();
  expect_items(pay, {{0, 985.00},   {4, 85.01},  {10, 288.14}, {11, 1358.15},
                     {12, 50.00},   {15, 1408.15}, {26, 1408.15}, {31, 1408.15}});
}

}  // namespace
}  // namespace payroll
