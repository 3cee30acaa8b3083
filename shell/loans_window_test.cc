#include "shell/loans_window.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

TEST(LoansWindow, ShowsTheSlotsInTheClerksOrderAndPutsTheScreenBackOnEsc) {
  TestScreen t;
  t.screen.write_text(1, 5, "ΚΑΤΩ ΑΠΟ ΤΟ ΠΑΡΑΘΥΡΟ"_cp, 0x1B);
  const std::string row5 = t.text(1, 5, 80);
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_loan(LoanSlot::mtpy, {45, {30, 6, 2027}, "MT77"});
  r.set_garnishment(12);
  const EmployeeRecord before = r;
  // Look at the window while it waits for the first key: type into it, then Esc.
  t.term.type("9").press(keys::kEsc);
  EXPECT_EQ(edit_loans(t.screen, r, 26), FormExit::cancelled);
  EXPECT_EQ(r, before);
  EXPECT_EQ(t.text(1, 5, 80), row5);
}

TEST(LoansWindow, LinesStandAtTheirColumns) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_loan(LoanSlot::mtpy, {45, {30, 6, 2027}, "MT77"});
  r.set_garnishment(12);
  // Stopped by the end of the scripted keys, before the first key, to look at it.
  TestScreen look;
  try {
    edit_loans(look.screen, r, 26);
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(look.text(36, 1, 6), "Δάνεια");
  EXPECT_EQ(look.text(25, 2, 4), "Ποσό");
  EXPECT_EQ(look.text(3, 3, 14), " Δάνειο ΤΕΑΔΥ ");
  EXPECT_EQ(look.text(3, 4, 17), " Δάνειο Μετ.Ταμ. ");
  EXPECT_EQ(look.text(25, 4, 7), "  45.00");
  EXPECT_EQ(look.text(45, 4, 10), "30/06/2027");
  EXPECT_EQ(look.text(65, 4, 4), "MT77");
  EXPECT_EQ(look.text(3, 10, 6), " ΟΔΔΥ ");
  EXPECT_EQ(look.text(3, 11, 10), " Διατροφη ");
  EXPECT_EQ(look.text(65, 11, 7), "  12.00");
}

TEST(LoansWindow, ActiveDateOrCodeShowsOnlyItsMarker) {
  EmployeeRecord r = EmployeeRecord::new_record();
  for (int enters : {1, 2}) {  // the end date, then the code of the first loan
    SCOPED_TRACE(enters);
    TestScreen look;
    look.screen.set_attr(look.screen.colours().normal);  // as the record form leaves it
    for (int i = 0; i < enters; ++i) look.term.press(keys::kEnter);
    EXPECT_THROW(edit_loans(look.screen, r, 26), OutOfKeys);
    const int input = enters == 1 ? 45 : 65;
    EXPECT_EQ(look.text(input - 3, 3, 3), "  >");
    for (int x = input - 3; x < input; ++x)
      EXPECT_EQ(look.attr(x, 3), look.screen.colours().normal) << "column " << x;
  }
}

TEST(LoansWindow, KeysMoveAlongTheLineAndDownTheColumn) {
  struct Case {
    int field, key, next;
  } cases[] = {
      {0, keys::kEnter, 1},  {2, keys::kRight, 3},   {3, keys::kLeft, 2}, {1, keys::kDown, 4},
      {22, keys::kDown, 25}, {25, keys::kEnter, 25}, {1, keys::kUp, 1},   {0, keys::kLeft, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(loans_window_next(c.field, c.key), c.next) << c.field << " " << c.key;
}

}  // namespace
}  // namespace payroll
