/*
 * Checks the ΙΚΑ shares and the items they fill against fixed figures. A B of 1000.00 lets an
 * expected amount be read back as its rate: 160.00 is 16 %. The share tables use the July 2011
 * date, which keeps the 0.5 % raise out of them; a separate test works one base under both dates.
 * ika_items gets its shares as literals, so a change in the rates cannot disturb its test.
 */
#include "variants/subpay/ika_insurance.h"

#include <gtest/gtest.h>

#include "core/calc/dated_rules.h"
#include "variants/subpay/subpay_items.h"

namespace payroll {
namespace {

constexpr Date kJuly2011 = on(30, 7, 2011);   // before the 0.5 % raise
constexpr Date kAugust2011 = on(30, 8, 2011);  // the raise holds

TEST(IkaInsuranceTest, SharesByPackageOnOneBase) {
  struct Case {
    int package;
    bool reduction;
    double employee, employer;
  } cases[] = {
      {101, false, 160.00, 280.60},   {101, true, 126.65, 280.60},
      {103, false, 130.00, 250.60},   {103, true, 96.65, 250.60},
      {105, false, 194.50, 302.10},   {105, true, 161.15, 302.10},
      {123, true, 108.50, 207.60},    // no reduced rate outside 101, 103, 105
      {129, false, 71.80, 104.30},    {131, false, 41.80, 74.30},
      {154, true, 123.20, 225.30},    {511, false, 132.20, 231.80},
      {518, false, 132.20, 231.80},   {0, false, 160.00, 280.60},  // not listed: as 101
      {999, true, 126.65, 280.60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "package " << c.package << " reduction " << c.reduction);
    // B and B2 are equal here, so this table cannot show which base a rate was taken on; the
    // split-package test uses different ones for that.
    const IkaShares s = ika_shares(c.package, c.reduction, {1000.00, 1000.00}, false, kJuly2011);
    EXPECT_DOUBLE_EQ(s.employee, c.employee);
    EXPECT_DOUBLE_EQ(s.employer, c.employer);
  }
}

TEST(IkaInsuranceTest, SplitPackagesOverTwoBases) {
  struct Case {
    int package;
    bool base_rates_only;
    double employee, employer;
  } cases[] = {
      // 9.67 % of 500 + 3.55 % of 1000; 28.33 % of 500 + 6.85 % of 1000.
      {50106, false, 83.85, 210.15},
      // 6.67 % of 500 + 3.55 % of 1000; 25.33 % of 500 + 6.85 % of 1000.
      {50107, false, 68.85, 195.15},
      {50106, true, 35.50, 68.50},  // bonus-run rates on B alone
      {50107, true, 35.50, 68.50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.package << " base only " << c.base_rates_only);
    // The reduction flag is true throughout, yet the expected shares carry the unreduced rates:
    // the flag must not touch these packages. For 50106, 48.35 + 35.50 = 83.85.
    const IkaShares s = ika_shares(c.package, true, {1000.00, 500.00}, c.base_rates_only,
                                   kJuly2011);
    EXPECT_DOUBLE_EQ(s.employee, c.employee);
    EXPECT_DOUBLE_EQ(s.employer, c.employer);
  }
}

TEST(IkaInsuranceTest, EachShareRoundedThenRaisedFromAugust2011) {
  // 16 % of 1234.56 = 197.5296, 28.06 % = 346.417536; the raise 0.5 % = 6.1728.
  const IkaShares before = ika_shares(101, false, {1234.56, 1234.56}, false, kJuly2011);
  EXPECT_DOUBLE_EQ(before.employee, 197.53);
  EXPECT_DOUBLE_EQ(before.employer, 346.42);
  // The raise is rounded to 6.17 before it is added: 197.53 + 6.17 = 203.70 and 346.42 + 6.17 =
  // 352.59.
  const IkaShares after = ika_shares(101, false, {1234.56, 1234.56}, false, kAugust2011);
  EXPECT_DOUBLE_EQ(after.employee, 203.70);
  EXPECT_DOUBLE_EQ(after.employer, 352.59);
  // Split packages: the raise is on B, not B2.
  const IkaShares split = ika_shares(50106, false, {1000.00, 500.00}, false, kAugust2011);
  // 83.85 + 0.5 % of 1000 = 88.85; a raise taken on B2 would give 86.35.
  EXPECT_DOUBLE_EQ(split.employee, 88.85);
  EXPECT_DOUBLE_EQ(split.employer, 215.15);
}

TEST(IkaInsuranceTest, ItemsOnlyForTheInsured) {
  const IkaShares shares{160.00, 280.60};
  struct Case {
    bool insured;
    double employer, employee;
  } cases[] = {
      {true, 280.60, 160.00},
      {false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "insured " << c.insured);
    SubpayItems items{};
    // A non-zero filler proves that the zeros of the uninsured case are written, not left over,
    // and that item 14 is not touched.
    items.fill(9.99);
    ika_items(c.insured, shares, items);
    EXPECT_DOUBLE_EQ(items[subpay_item::ika_employer], c.employer);
    EXPECT_DOUBLE_EQ(items[subpay_item::ika_employee], c.employee);
    EXPECT_DOUBLE_EQ(items[subpay_item::ika_total], c.employer + c.employee);
    EXPECT_DOUBLE_EQ(items[subpay_item::ika_employer_earning], c.employer);
    EXPECT_DOUBLE_EQ(items[subpay_item::employer_supplement], 9.99);  // item 14 is not ΙΚΑ's
  }
}

}  // namespace
}  // namespace payroll
