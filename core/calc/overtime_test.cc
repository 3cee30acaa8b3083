#include "core/calc/overtime.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/testing_prompts.h"

namespace payroll {
namespace {

EmployeeRecord teacher() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(10);
  return r;
}

// 10 hours of a ΠΕ teacher in August 2008 at 9.21: 92.10. Health 2.55 % (2.35), ΜΤΠΥ 2 %
// (1.84) and ΤΕΑΔΥ 2 % (1.84) of it; tax (92.10 − 6.03) × 20 % × 0.975 = 16.78.
TEST(OvertimeTest, HoursAtTheRateTaxedAtTheFlatRate) {
  RecordingPrompts prompts;
  const PayResult pay = compute_overtime(teacher(), month_context(8, 2008, kTeachingStaff), 10,
                                         false, prompts);
  const Items& it = pay.items;
  EXPECT_DOUBLE_EQ(it[0], 10);
  EXPECT_DOUBLE_EQ(it[1], 9.21);
  EXPECT_DOUBLE_EQ(it[2], 92.10);
  EXPECT_DOUBLE_EQ(it[11], 92.10);
  EXPECT_DOUBLE_EQ(it[16], 2.35);
  EXPECT_DOUBLE_EQ(it[17], 1.84);
  EXPECT_DOUBLE_EQ(it[19], 1.84);
  EXPECT_DOUBLE_EQ(it[14], 92.10);
  EXPECT_DOUBLE_EQ(it[15], 16.78);
  EXPECT_NEAR(it[42], it[14] - it[41], 1e-9);
  EXPECT_DOUBLE_EQ(it[43], it[42]);
  EXPECT_DOUBLE_EQ(it[44], 0);
  EXPECT_TRUE(prompts.asked.empty());
}

TEST(OvertimeTest, RateByOptions) {
  CalcContext ctx = month_context(8, 2008, kTeachingStaff);
  RecordingPrompts prompts;
  EXPECT_DOUBLE_EQ(compute_overtime(teacher(), ctx, 7.5, true, prompts).items[2], 47.55);  // FRONT
  ctx.startup.ora = 12.00;  // ORA wins over FRONT
  EXPECT_DOUBLE_EQ(compute_overtime(teacher(), ctx, 7.5, true, prompts).items[1], 12.00);
  ctx.startup.ora.reset();
  ctx.startup.mish = true;
  EXPECT_DOUBLE_EQ(compute_overtime(teacher(), ctx, 2, false, prompts).items[1], 4.61);  // 9.21 ÷ 2
  EXPECT_EQ(compute_overtime(teacher(), ctx, 0, false, prompts).items[14], 0);
}

}  // namespace
}  // namespace payroll
