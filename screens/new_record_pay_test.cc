#include "screens/new_record_pay.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/headless_terminal.h"

namespace payroll {
namespace {

struct NewRecordPayTest : ::testing::Test {
  NewRecordPayTest() {
    s.run.pay_month = 3;
    s.run.pay_year = 2025;
  }
  HeadlessTerminal terminal;
  Screen screen{terminal};
  Session s{screen};
};

TEST_F(NewRecordPayTest, ATeacherOfTheDefaultsIsPaidTheMonth) {
  EmployeeRecord r = EmployeeRecord::new_record();  // branch ΠΕ2
  r.set_pay_grade(5);
  const ResultsVector pay = new_record_pay(s, r);
  EXPECT_GT(pay[0], 0);                      // a basic salary
  EXPECT_DOUBLE_EQ(pay[14], pay[11] + pay[12] + pay[13]);  // the gross of its parts
}

// Ending the program here would lose the record the clerk has just typed.
TEST_F(NewRecordPayTest, AnUnreadableBranchShowsNothingInsteadOfEndingTheProgram) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_branch("ΠΕ7Χ"_cp);  // a number that is not one
  r.set_pay_grade(5);
  const ResultsVector pay = new_record_pay(s, r);
  for (int item = 0; item < pay.item_count(); ++item) EXPECT_EQ(pay[item], 0) << item;
}

}  // namespace
}  // namespace payroll
