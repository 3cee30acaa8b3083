#include "reports/back_pay_screen.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "platform/keys.h"
#include "ui/escape_flag.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

TEST(BackPayScreen, KeysBetweenTheFieldsAndTheColumns) {
  const struct { int field, key; bool end_before_start; int to; } cases[] = {
      {0, keys::kEnter, false, 1},  {1, keys::kEnter, false, 2},
      {1, keys::kTab, true, 0},     // the end before the start: back to the start
      {5, keys::kUp, false, 4},     {0, keys::kUp, false, 0},
      {0, keys::kRight, false, 1},  {1, keys::kLeft, false, 0},
      {2, keys::kRight, false, 13}, {12, keys::kRight, false, 23},
      {13, keys::kLeft, false, 2},  {23, keys::kEnter, false, 23},
  };
  for (const auto& c : cases)
    EXPECT_EQ(back_pay_next(c.field, c.key, c.end_before_start), c.to) << c.field << " " << c.key;
}

struct BackPayScreenTest : ::testing::Test {
  BackPayScreenTest() {
    record.set_branch("ΠΕ70"_cp);
    record.set_pay_grade(18);
    record.set_register_no("10234");
    record.set_list_order(3);
    record.set_family_allowance(50);
    escape_pressed = false;
  }
  TestScreen t;
  PayItemsCatalogue catalogue = permpay_catalogue({});
  BackPayScreen screen{t.screen, catalogue, StaffKind::teaching, 9};
  EmployeeRecord record = EmployeeRecord::new_record();
};

// The period typed, the entitled grade mended from 18 to 17, the received family allowance
// left; End takes the screen.
TEST_F(BackPayScreenTest, ThePeriodAndTheEntitledData) {
  BackPayDialog::Entry e{Date{}, on(30, 5, 2009), record, record};
  t.term.type("01/03/2009").press(keys::kEnter);
  t.term.press({keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
                keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
                keys::kBackspace, keys::kBackspace});
  t.term.type("15/05/2009").press(keys::kEnter);
  t.term.press(keys::kEnter);  // the branch stays
  t.term.press({keys::kBackspace, keys::kBackspace}).type("17").press(keys::kEnd);
  ASSERT_TRUE(screen.edit(e));
  EXPECT_EQ(e.start, on(1, 3, 2009));
  EXPECT_EQ(e.end, on(15, 5, 2009));
  EXPECT_EQ(e.entitled.pay_grade(), 17);
  EXPECT_EQ(e.entitled.branch(), "ΠΕ70"_cp);
  EXPECT_EQ(e.received.pay_grade(), 18);
  EXPECT_DOUBLE_EQ(e.received.family_allowance(), 50);
  EXPECT_EQ(t.text(29, 1, 23), "ΔΙΑΦΟΡΕΣ  εκπαιδευτικού");
  EXPECT_EQ(t.text(31, 4, 5), "10234");
}

TEST_F(BackPayScreenTest, EscAbandonsTheScreen) {
  BackPayDialog::Entry e{Date{}, on(30, 5, 2009), record, record};
  t.term.type("01/03/2009").press(keys::kEsc);
  EXPECT_FALSE(screen.edit(e));
  EXPECT_EQ(e.start, Date{});
}

// The run calls the screen with the window on the message row and a dialog and the banner
// on the screen: the screen clears all of them away and brings them back when the employee
// is closed (or the screen abandoned).
TEST_F(BackPayScreenTest, CoversTheWholeScreenUntilTheEmployeeIsDone) {
  const auto cover = [this] {
    t.screen.full_screen();
    for (int row = 1; row <= 25; ++row) t.screen.write_text(1, row, std::string(80, '#'), 0x1E);
    t.screen.set_window(1, 24, 80, 24);  // the message row, as the prompts leave it
  };
  const auto covered = [this] {
    for (int row = 1; row <= 25; ++row)
      if (t.text(1, row, 80) != std::string(80, '#')) return false;
    return true;
  };
  cover();
  BackPayDialog::Entry e{Date{}, on(30, 5, 2009), record, record};
  t.term.type("01/03/2009").press(keys::kEnd);
  ASSERT_TRUE(screen.edit(e));
  for (int row = 1; row <= 23; ++row)
    EXPECT_EQ(t.text(1, row, 80).find('#'), std::string::npos) << "row " << row;
  EXPECT_EQ(t.text(29, 1, 23), "ΔΙΑΦΟΡΕΣ  εκπαιδευτικού");
  t.term.type("Ν");
  EXPECT_EQ(screen.next(), BackPayDialog::Next::another_period);
  EXPECT_FALSE(covered());  // the next period of the same employee: the screen stays
  t.term.press(keys::kEnd).type("o");
  ASSERT_TRUE(screen.edit(e));
  EXPECT_EQ(screen.next(), BackPayDialog::Next::close);
  EXPECT_TRUE(covered());
  t.term.press(keys::kEsc);
  EXPECT_FALSE(screen.edit(e));
  EXPECT_TRUE(covered());
}

TEST_F(BackPayScreenTest, TheContinueQuestion) {
  t.term.type("Ν");
  EXPECT_EQ(screen.next(), BackPayDialog::Next::another_period);
  t.term.type("o");
  EXPECT_EQ(screen.next(), BackPayDialog::Next::close);
  t.term.press(keys::kEsc);
  EXPECT_EQ(screen.next(), BackPayDialog::Next::drop);
  EXPECT_FALSE(escape_pressed);
}

}  // namespace
}  // namespace payroll
