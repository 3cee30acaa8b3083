/*
 * Checks both hourly functions to the cent: the overtime rate by category before the dated table
 * applies and by date after it, then the start-up options, then the division of the salary. The
 * expected amounts repeat those in the code, so a changed rate needs a changed row here.
 */
#include "core/calc/hourly_rates.h"

#include <gtest/gtest.h>

#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

TEST(HourlyRatesTest, OvertimeRateByCategoryThenByDate) {
  // The 1/9/2008 row pins the boundary: the first date in the table still pays the category rate.
  // Categories 0 and 4 go from 0 to the common rate after it.
  struct Case { Branch branch; Date ref; double rate; } cases[] = {
      {{3, 18, false}, on(30, 8, 2008), 9.21},
      {{3, 17, false}, on(30, 8, 2008), 9.36},
      {{3, 16, false}, on(30, 8, 2008), 9.51},
      {{2, 18, false}, on(30, 8, 2008), 8.55},
      {{5, 18, false}, on(30, 8, 2008), 8.55},
      {{1, 17, true}, on(1, 9, 2008), 7.92},
      {{0, 18, false}, on(30, 8, 2008), 0},
      {{4, 17, false}, on(30, 8, 2008), 0},
      {{0, 18, false}, on(30, 9, 2008), 10.00},  // from 1/9/2008 one rate for all
      {{3, 18, false}, on(30, 9, 2009), 11.00},
      {{4, 17, false}, on(30, 1, 2010), 9.68},
      {{2, 18, false}, on(30, 6, 2010), 8.91},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(overtime_hourly_rate(c.branch, c.ref, {}), c.rate)
        << c.branch.category << "/" << c.branch.top_grade << " " << c.ref.month << "/"
        << c.ref.year;
}

TEST(HourlyRatesTest, MishHalvesAndOraWins) {
  StartupOptions mish;
  mish.mish = true;
  EXPECT_DOUBLE_EQ(overtime_hourly_rate({3, 17, false}, on(30, 8, 2008), mish), 4.68);
  EXPECT_DOUBLE_EQ(overtime_hourly_rate({3, 18, false}, on(30, 9, 2009), mish), 5.50);
  // Copied from `mish`, so both options are set: 8.50 instead of 4.25 shows that ORA is not
  // halved.
  StartupOptions ora = mish;
  ora.ora = 8.5;
  EXPECT_DOUBLE_EQ(overtime_hourly_rate({3, 18, false}, on(30, 9, 2009), ora), 8.50);
}

TEST(HourlyRatesTest, HourlyPayFromTheSalary) {
  EXPECT_DOUBLE_EQ(hourly_pay(985.00, {}), 7.00);   // 6.5667
  EXPECT_DOUBLE_EQ(hourly_pay(892.00, {}), 6.00);   // 5.9467
  EXPECT_DOUBLE_EQ(hourly_pay(975.00, {}), 7.00);   // 6.5, half up
  EXPECT_DOUBLE_EQ(hourly_pay(1122.00, {}), 7.00);  // 7.48
  StartupOptions ora;
  ora.ora = 12;
  EXPECT_DOUBLE_EQ(hourly_pay(985.00, ora), 12.00);
}

}  // namespace
}  // namespace payroll
