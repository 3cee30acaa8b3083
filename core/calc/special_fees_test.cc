#include "core/calc/special_fees.h"

#include <gtest/gtest.h>

#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

// The fee stands in items 2 and 11, as the overtime amount does in the overtime run: the
// register keeps it in the overtime group (slot 18), where items 0 and 1 are hours and rate.
// 50.00 × 15 ÷ 30 = 25.00; 50.00 × 20 ÷ 30 = 33.333… → 33.33.
TEST(SpecialFeesTest, FixedAmountForTheDaysWorkedUntaxedInOneInstalment) {
  struct Case { double start; std::optional<double> days; bool whole; double fee; } cases[] = {
      {kSpecialFeesAmount, std::nullopt, true, 50.00},
      {kSpecialFeesAmountThree, std::nullopt, true, 150.00},
      {kSpecialFeesAmount, 15, false, 25.00},
      {kSpecialFeesAmount, 20, false, 33.33},
  };
  for (const auto& c : cases) {
    CalcContext ctx = month_context(3, 2009, kTeachingStaff);
    ctx.run.whole_period = c.whole;
    RecordingPrompts prompts;
    prompts.days = c.days;
    const PayResult pay =
        compute_special_fees(EmployeeRecord::new_record(), ctx, c.start, prompts);
    const Items& it = pay.items;
    EXPECT_DOUBLE_EQ(it[0], 0);  // no hours
    EXPECT_DOUBLE_EQ(it[1], 0);  // no rate
    EXPECT_DOUBLE_EQ(it[2], c.fee);
    EXPECT_DOUBLE_EQ(it[11], c.fee);
    EXPECT_DOUBLE_EQ(it[14], c.fee);
    EXPECT_DOUBLE_EQ(it[15], 0);  // no income tax on the special fees
    EXPECT_NEAR(it[42], it[14] - it[41], 1e-9);
    EXPECT_DOUBLE_EQ(it[43], it[42]);
    EXPECT_DOUBLE_EQ(it[44], 0);
    EXPECT_EQ(prompts.asked.size(), c.whole ? 0u : 1u);
  }
}

}  // namespace
}  // namespace payroll
