#include "variants/subpay/subpay_single_earning.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "core/calc/testing_prompts.h"
#include "variants/subpay/subpay_testing.h"

namespace payroll {
namespace {

// October 2011, a teacher ΠΕ70 insured with ΙΚΑ 101 (the raise of 1/8/2011 holds).
SubpayRecord teacher() {
  SubpayRecord r = SubpayRecord::new_record(2011);
  r.set_branch("ΠΕ70"_cp);
  r.set_insurance_package(101);
  r.set_income_tax(100.00);  // a month's tax: neither run withholds it
  return r;
}

TEST(SubpaySingleEarningTest, OvertimeInsuredAndTaxedAtTheFlatRate) {
  RecordingPrompts prompts;
  const SubpayResult pay =
      compute_subpay_overtime(teacher(), month_context(10, 2011, kTeachingStaff), 10,
                              OvertimeRate{on(30, 10, 2011)}, prompts);
  expect_identities(pay);
  // 10 hours at 8.91 (ΠΕ from 1/6/2010) = 89.10 = B. ΜΤΠΥ 0.89, ΤΠΔΥ 0.89. ΙΚΑ: employee
  // 14.26 + 0.45, employer 25.00 + 0.45. Gross 114.55; X = 114.55 − (0.89 + 0.89 + 40.16)
  // = 72.61, tax 72.61 × 20 % × 0.975 = 14.16; paid 114.55 − 15.94 − 40.16 = 58.45 at once.
  expect_items(pay, {{0, 10},      {1, 8.91},     {2, 89.10},   {11, 89.10},  {13, 25.45},
                     {15, 114.55}, {16, 14.16},   {17, 0.89},   {30, 0.89},   {31, 15.94},
                     {32, 98.61},  {33, 25.45},   {34, 14.71},  {35, 40.16},  {36, 58.45},
                     {37, 58.45}});
}

TEST(SubpaySingleEarningTest, LocalAuthorityListInsuredAndNotTaxed) {
  RecordingPrompts prompts;
  SubpayRules teady;
  teady.teady = true;
  const SubpayResult pay = compute_subpay_local_authority(
      teacher(), month_context(10, 2011, kTeachingStaff), 50.00, prompts, teady);
  expect_identities(pay);
  // 50.00 for 30 days = B. ΜΤΠΥ 0.50, ΤΕΑΔΥ 2 % = 1.00, ΤΠΔΥ 0.50. ΙΚΑ: 8.00 + 0.25 and
  // 14.03 + 0.25. Gross 64.28, no tax; paid 64.28 − 2.00 − 22.53 = 39.75 at once.
  expect_items(pay, {{2, 50.00},   {11, 50.00},  {13, 14.28},  {15, 64.28},  {17, 0.50},
                     {22, 1.00},   {30, 0.50},   {31, 2.00},   {32, 62.28},  {33, 14.28},
                     {34, 8.25},   {35, 22.53},  {36, 39.75},  {37, 39.75}});
}

}  // namespace
}  // namespace payroll
