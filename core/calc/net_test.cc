#include "core/calc/net.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

// A results vector whose net is `net` before rounding, with item 15 = `tax` and one
// other deduction of 100.00 (item 16).
Items month_with_net(double net, double tax) {
  Items items{};
  items[15] = tax;
  items[16] = 100.00;
  items[14] = net + tax + 100.00;
  totals(items);
  return items;
}

TEST(NetTest, TotalsSumItems15To40) {
  Items items{};
  items[14] = 2000.00;
  for (int i = 13; i <= 41; ++i) items[i] += 1.00;  // 13 and 41 are not deductions
  totals(items);
  EXPECT_DOUBLE_EQ(items[41], 26.00);
  EXPECT_DOUBLE_EQ(items[42], 1975.00);
}

TEST(NetTest, RoundingToAUnitMovesItem15) {
  struct Case { const char* note; double unit; double net; double tax; double new_tax;
                double new_net; } cases[] = {
      // r = 1.00 is not below 1.00: the net would go up, but item 15 would be −1.00,
      // so 2.00 is added back and the net goes down.
      {"1001.00 with no tax", 2.00, 1001.00, 0, 1.00, 1000.00},
      {"1001.00 with tax 50", 2.00, 1001.00, 50.00, 49.00, 1002.00},
      {"999.98 with tax 10", 2.00, 999.98, 10.00, 9.98, 1000.00},  // r = 1.98
      {"1252.36: down", 2.00, 1252.36, 100.00, 100.36, 1252.00},
      {"already a multiple", 2.00, 1250.00, 100.00, 100.00, 1250.00},
      // Negative net: r = −0.50 (toward zero), below 1.00, onto the tax.
      {"negative net", 2.00, -0.50, 10.00, 9.50, 0.00},
      {"unit 1: 385.34", 1.00, 385.34, 51.71, 52.05, 385.00},
      {"unit 1: 155.60", 1.00, 155.60, 17.24, 16.84, 156.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    Items items = month_with_net(c.net, c.tax);
    round_net(c.unit, items);
    EXPECT_DOUBLE_EQ(items[15], c.new_tax);
    EXPECT_DOUBLE_EQ(items[42], c.new_net);
    EXPECT_DOUBLE_EQ(items[41], c.new_tax + 100.00);
  }
}

// The remainder of the net by the unit, worked for units of the runs and for others.
TEST(NetTest, NetRoundingTaxOnTheRemainderTowardZero) {
  struct Case { double net, tax, unit, expected; } cases[] = {
      {-1003.00, 10.00, 2.00, 9.00},  // r = −1.00: below 1.00, onto the tax
      {-1004.00, 10.00, 2.00, 10.00},  // a negative multiple: r = 0
      {-0.00, 10.00, 2.00, 10.00},
      {3.0e17, 10.00, 2.00, 10.00},   // every double this large is even: r = 0
      {1003.00, 10.00, 5.00, 8.00},   // r = 3.00 not below 2.50: 10 + 3 − 5
      {1002.00, 10.00, 5.00, 12.00},  // r = 2.00: onto the tax
      {10.30, 1.00, 0.50, 0.80},      // r = 0.30 not below 0.25: 1 + 0.30 − 0.50
  };
  for (const auto& c : cases)
    EXPECT_EQ(net_rounding_tax(c.net, c.tax, c.unit), c.expected)
        << c.net << " by " << c.unit << " with tax " << c.tax;
}

TEST(NetTest, Fortnights) {
  Items items{};
  items[42] = 1203.00;
  fortnights(false, items);
  EXPECT_DOUBLE_EQ(items[43], 601.50);
  EXPECT_DOUBLE_EQ(items[44], 601.50);
  items[42] = 1202.00;
  fortnights(true, items);  // basic pay only: in one instalment
  EXPECT_DOUBLE_EQ(items[43], 1202.00);
  EXPECT_EQ(items[44], 0);
}

}  // namespace
}  // namespace payroll
