/*
 * Checks the starting month of both programs and what the same-year option does to the run
 * parameters. The table calls starting_pay_month directly with same_year given; the other test
 * goes through set_starting_pay_month, which derives it from the program and the option.
 */
#include "store/pay_month.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(PayMonthTest, StartingMonthPerProgram) {
  struct Case { Date today; Program program; bool same_year; int month; int year; };
  for (Case c : {Case{{15, 12, 2024}, Program::permpay, false, 1, 2025},
                 {{1, 3, 2025}, Program::permpay, false, 4, 2025},
                 {{31, 12, 2024}, Program::subpay, false, 12, 2024},
                 {{31, 12, 2024}, Program::subpay, true, 1, 2025},
                 {{10, 9, 2025}, Program::subpay, true, 10, 2025}}) {
    PayMonth m = starting_pay_month(c.today, c.program, c.same_year);
    EXPECT_EQ(m.month, c.month) << c.today.day << "/" << c.today.month;
    EXPECT_EQ(m.year, c.year) << c.today.day << "/" << c.today.month;
  }
}

TEST(PayMonthTest, SameYearOptionTurnsOnTheAdministrativeOutputOfSubpay) {
  RunParameters g;
  g.program = Program::subpay;
  g.options.samonimoi = true;
  set_starting_pay_month({31, 12, 2024}, g);
  EXPECT_EQ(g.pay_month, 1);
  EXPECT_EQ(g.pay_year_text, "2025");
  EXPECT_EQ(g.today_day, 31);
  EXPECT_TRUE(g.administrative_output);

  // p.program keeps its default, so these expectations rest on that default not being subpay,
  // which with samonimoi would turn the output on.
  RunParameters p;  // permpay never sets it, whatever the flags say
  p.options.samonimoi = true;
  set_starting_pay_month({15, 12, 2024}, p);
  EXPECT_EQ(p.pay_month, 1);
  EXPECT_EQ(p.pay_year, 2025);
  EXPECT_FALSE(p.administrative_output);
}

}  // namespace
}  // namespace payroll
