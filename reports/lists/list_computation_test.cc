/*
 * Checks that strike days follow the answers and the strikes option, and that bonus kinds map to
 * their list periods and give pay whose parts add up.
 */
#include "reports/lists/list_computation.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

EmployeeRecord teacher() {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(1);
  r.set_surname("ABC");
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(10);
  return r;
}

TEST(ListComputation, MonthKeepsTheStrikeDaysOfEachEmployee) {
  CalcContext ctx = month_context(3, 2010, kTeachingStaff);
  ctx.run.strikes = true;
  FixedPrompts answers(std::nullopt, std::nullopt, 2);
  MonthlyComputation month(ctx, answers);
  const ComputedPay pay = month.compute(teacher());
  EXPECT_EQ(pay.strike_days, 2);
  EXPECT_GT(pay.items[14], 0);
  EXPECT_GT(pay.items[40], 0);

  ctx.run.strikes = false;  // not asked: no strike days printed
  // The computation keeps its own copy of the context, so the changed option needs a new object;
  // `month` would still ask.
  MonthlyComputation quiet(ctx, answers);
  EXPECT_EQ(quiet.compute(teacher()).strike_days, 0);
}

TEST(ListComputation, BonusPeriodsAndComputation) {
  EXPECT_EQ(bonus_period(BonusKind::easter), 13);
  EXPECT_EQ(bonus_period(BonusKind::christmas), 14);
  EXPECT_EQ(bonus_period(BonusKind::leave), 15);
  FixedPrompts answers(std::nullopt, std::nullopt, std::nullopt);
  const CalcContext ctx = bonus_context(BonusKind::christmas, 2010, month_context(12, 2010, kTeachingStaff));
  BonusComputation bonus(BonusKind::christmas, ctx, answers);
  const ComputedPay pay = bonus.compute(teacher());
  EXPECT_GT(pay.items[0], 0);
  // Items 43 and 44 must add up to item 42 exactly, with no rounding difference between them.
  EXPECT_EQ(pay.items[42], pay.items[43] + pay.items[44]);
}

}  // namespace
}  // namespace payroll
