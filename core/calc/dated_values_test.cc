#include "core/calc/dated_values.h"

#include <gtest/gtest.h>

#include "core/calc/calc_context.h"
#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// A context looks the tables up once, and again whenever its reference date moves; a date
// before every table (the zero date of a context not yet set included) gets the amounts
// before all, the welfare cap of 4 % of 2055.00 among them.
TEST(DatedValuesTest, FollowTheContextsReferenceDate) {
  CalcContext ctx;
  EXPECT_EQ(ctx.dated().starting_salary, 0);
  EXPECT_EQ(ctx.dated().welfare_cap, 82.20);

  ctx = month_context(3, 2010, kTeachingStaff);
  const DatedValues& march = ctx.dated();
  EXPECT_EQ(march.starting_salary, 651.00);
  EXPECT_EQ(march.salary_step, 28);  // 651.00 x 4.24 % = 27.6024
  EXPECT_EQ(march.preparation, 92.40);
  EXPECT_EQ(march.extracurricular, 313.20);
  EXPECT_EQ(march.welfare_cap, 104.91);  // 2622.76 x 4 % = 104.9104
  EXPECT_EQ(march.teach_cap, 62.00);
  EXPECT_EQ(march.allowance_a, 140.80);

  ctx.reference = on(30, 4, 2010);  // April 2010 had its own allowances
  EXPECT_EQ(ctx.dated().preparation, 67.20);
  EXPECT_EQ(ctx.dated().extracurricular, 237.18);
  ctx.reference = on(30, 6, 2003);
  EXPECT_EQ(ctx.dated().starting_salary, 0);
  EXPECT_EQ(ctx.dated().welfare_cap, 82.20);
  EXPECT_EQ(ctx.dated().allowance_a, 0);
}

}  // namespace
}  // namespace payroll
