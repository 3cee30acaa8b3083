#include "core/calc/overtime.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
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
                                         {{31, 8, 2008}, false}, prompts);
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

// The rate is the one in force on the period's last day, whatever the pay month: a ΠΕ
// teacher (category 3, top grade 18) has 9.21 until the one rate for all of 10.00 from
// 1/9/2008, 11.00 from 1/9/2009, 9.68 from 1/1/2010, 8.91 from 1/6/2010 (a rule "from D"
// holds on days after D). A period end without its year lies in the payroll year. FRONT is
// 6.34 whatever MISH and ORA say; ORA beats the table and is not halved; MISH halves:
// 9.21 ÷ 2 = 4.605 → 4.61.
TEST(OvertimeTest, RateOnThePeriodsEndDateAndByOptions) {
  struct Case {
    int pay_month, pay_year;
    Date end;
    bool front, mish;
    std::optional<double> ora;
    double rate;
  } cases[] = {
      {9, 2008, {31, 8, 2008}, false, false, {}, 9.21},  // paid in September, worked in August
      {9, 2008, {30, 9, 2008}, false, false, {}, 10.00},
      {9, 2009, {1, 9, 2009}, false, false, {}, 10.00},   // the 1st itself is still before
      {10, 2009, {30, 9, 2009}, false, false, {}, 11.00},
      {6, 2010, {31, 5, 2010}, false, false, {}, 9.68},
      {1, 2010, {30, 12, 0}, false, false, {}, 8.91},     // 30/12/2010
      {9, 2008, {31, 8, 2008}, true, true, 12.00, 6.34},  // FRONT beats MISH and ORA
      {9, 2008, {31, 8, 2008}, true, false, {}, 6.34},
      {9, 2008, {31, 8, 2008}, false, true, 12.00, 12.00},
      {9, 2008, {31, 8, 2008}, false, true, {}, 4.61},
  };
  for (const Case& c : cases) {
    CalcContext ctx = month_context(c.pay_month, c.pay_year, kTeachingStaff);
    ctx.startup.mish = c.mish;
    ctx.startup.ora = c.ora;
    RecordingPrompts prompts;
    const Items it = compute_overtime(teacher(), ctx, 2, {c.end, c.front}, prompts).items;
    EXPECT_DOUBLE_EQ(it[1], c.rate) << c.end.day << "/" << c.end.month << "/" << c.end.year
                                    << " front " << c.front << " mish " << c.mish;
    EXPECT_DOUBLE_EQ(it[2], round_cents(2 * c.rate));
  }
  RecordingPrompts prompts;
  EXPECT_EQ(compute_overtime(teacher(), month_context(8, 2008, kTeachingStaff), 0,
                             {{31, 8, 2008}, false}, prompts)
                .items[14],
            0);
}

}  // namespace
}  // namespace payroll
