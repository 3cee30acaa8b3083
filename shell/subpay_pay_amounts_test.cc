#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/pay_amounts_layout.h"

namespace payroll {
namespace {

using namespace keys;

// The editable fields of subpay's screen: earnings 0..10, deductions 16..24 and 25..30 with
// the ΙΚΑ shares 33 and 34 beside them; the totals are passed by.
TEST(SubpayPayAmounts, NavigationSkipsTheTotalsAndCrossesTheThreeColumns) {
  const PayAmountsLayout& layout = subpay_pay_amounts();
  const struct {
    int item, key, next;
  } cases[] = {
      {10, kEnter, 16}, {30, kDown, 33}, {34, kDown, 34}, {16, kUp, 10}, {33, kUp, 30},
      {0, kRight, 16},  {9, kRight, 24}, {16, kRight, 25}, {22, kRight, 33}, {24, kRight, 34},
      {33, kRight, 6},  {34, kTab, 7},   {0, kLeft, 25},  {10, kLeft, 34},  {25, kLeft, 16},
      {18, kShiftTab, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(layout.next(c.item, c.key), c.next) << c.item << " " << c.key;
}

TEST(SubpayPayAmounts, TotalsOfTheThirtyNineItems) {
  ResultsVector r(kSubpayItemCount);
  r[0] = 1000.00, r[1] = 50.00, r[12] = 30.00, r[14] = 20.00;
  r[16] = 40.00, r[17] = 10.50, r[30] = 10.80;
  r[33] = 140.00, r[34] = 70.00;
  subpay_pay_amounts().recompute(r, {});
  // 1050 + 30 + the employer's ΙΚΑ 140 + 20 = 1240; deductions 61.30; net 1178.70; less
  // the ΙΚΑ total 210 the amount paid 968.70, halves 484.35.
  const std::pair<int, double> expected[] = {{11, 1050.00}, {13, 140.00}, {15, 1240.00}, {31, 61.30},
                                             {32, 1178.70}, {35, 210.00}, {36, 968.70}, {37, 484.35},
                                             {38, 484.35}};
  for (const auto& [item, value] : expected) EXPECT_DOUBLE_EQ(r[item], value) << item;
  r[0] = 1000.01;
  subpay_pay_amounts().recompute(r, {.overtime = true, .split_fortnights = false});
  EXPECT_DOUBLE_EQ(r[11], 0.00);  // items 0 and 1 hold hours and rate
  EXPECT_DOUBLE_EQ(r[37], r[36]);
  EXPECT_DOUBLE_EQ(r[38], 0.00);
}

}  // namespace
}  // namespace payroll
