/*
 * Drives the selection dialog with scripted keys against a temporary service and checks the
 * returned position, the loaded record, the remembered position and the screen text. When the
 * script runs out, the next key read throws OutOfKeys, which the tests use to stop the dialog at a
 * prompt or list and look at the screen there. The screen and the remembered position carry over
 * between calls within one test, so a later script starts from the number the earlier call left.
 * The pick list's line format is checked without the dialog.
 */
#include "shell/employee_selection.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "shell/employee_pick_list.h"
#include "store/staff_file_testing.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

// Each test gets its own fixture, so the SCH1 file and the remembered position start afresh and no
// test depends on another.
class EmployeeSelectionTest : public ::testing::Test {
 protected:
  EmployeeSelectionTest() {
    folder_.write_service("SCH1", name_search_staff());
    context_.current_short_year = 26;
  }
  // The file is opened anew on each call, so a test can rewrite SCH1 first and the dialog works on
  // the new staff.
  std::uint64_t select() {
    StaffFile file = open_host_staff_file(folder_.path(), "SCH1");
    return select_employee(t_.screen, file, context_, current_, last_selected_);
  }
  /// What a card view leaves on the last row.
  void press_a_key_text_on_help_row() {
    t_.screen.help_row();
    t_.screen.write("Πάτα ένα πλήκτρο ..."_cp);
    t_.screen.full_screen();
  }

  TempWorkingFolder folder_;
  StaffScreenContext context_;
  TestScreen t_;
  EmployeeRecord current_;
  std::uint64_t last_selected_ = 1;  // the session's, as a fresh run starts it
};

TEST(EmployeePickList, LineLayout) {
  EmployeeRecord r = staff_record(3, 12, "ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, "ΓΙΩΡΓΟΣ"_cp);
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(7);
  r.set_family_allowance(35.5);
  EXPECT_EQ(cp737_to_utf8(pick_list_line(12, r)),
            "  12      3  ΠΑΠΑΔΟΠΟΥΛΟΣ          ΓΙΩΡΓΟΣ         ΠΕ70        7   35.50 ");
  // With these values the line carries the Δ mark after the position, and a zero allowance prints
  // as a dash instead of 0.00.
  r.set_list_order(0);
  r.set_family_allowance(0);
  r.set_pay_grade(255);
  EXPECT_EQ(cp737_to_utf8(pick_list_line(1234, r)),
            "1234 Δ    0  ΠΑΠΑΔΟΠΟΥΛΟΣ          ΓΙΩΡΓΟΣ         ΠΕ70      255     -   ");
  // The length is in bytes, which equals screen cells because code page 737 uses one byte a
  // character.
  EXPECT_EQ(pick_list_line(1, r).size(), 73u);
  EXPECT_EQ(position_of_line(pick_list_line(1234, r)), 1234u);
  // Leading blanks and whatever follows the number must not disturb reading the position back.
  EXPECT_EQ(position_of_line("   7 Δ"), 7u);
}

TEST_F(EmployeeSelectionTest, NumberPromptOffersTheLastPositionAndSelectsIt) {
  last_selected_ = 4;
  t_.term.press(keys::kEnter);
  EXPECT_EQ(select(), 4u);
  EXPECT_EQ(current_.surname(), "ΓΕΩΡΓΙΟΥ"_cp);
  EXPECT_EQ(last_selected_, 4u);
}

TEST_F(EmployeeSelectionTest, PromptNamesTheStaffAndShowsTheDefault) {
  last_selected_ = 2;
  // No key is queued, so the dialog stops at its first read with the prompt and its default still
  // drawn.
  try {
    select();
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(10, 24, 32), "Δώσε τον α/α του εκπαιδευτικού 2");
}

TEST_F(EmployeeSelectionTest, NoHelpLineOfAnotherStepStaysOnTheLastRow) {
  const std::string blank_row(80, ' ');
  press_a_key_text_on_help_row();
  try {
    select();  // the keys end at the number prompt
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(1, 25, 80), blank_row);
  // The pick list's keys go with it.
  t_.term.press(keys::kBackspace).press(keys::kEnter).type("ΠΑΠ-ΓΙ").press(keys::kEnter);
  // The search matches two employees, so the list opens on the first and Down moves to position 2.
  t_.term.press(keys::kDown).press(keys::kEnter);
  EXPECT_EQ(select(), 2u);
  EXPECT_EQ(t_.text(1, 25, 80), blank_row);
}

TEST_F(EmployeeSelectionTest, PlusAndMinusStepWithinTheFile) {
  last_selected_ = 5;
  t_.term.press('+').press(keys::kEnter);  // the last stays the last
  EXPECT_EQ(select(), 5u);
  // The prompt now offers 5, so Backspace clears it. From 2 the first "-" gives 1, and the other
  // two stay at 1.
  t_.term.press(keys::kBackspace).type("2").press('-').press('-').press('-').press(keys::kEnter);
  EXPECT_EQ(select(), 1u);
  // "+" counts from the typed 3, not from the offered 1, and so reaches 4.
  t_.term.press(keys::kBackspace).type("3").press('+').press(keys::kEnter);
  EXPECT_EQ(select(), 4u);
}

TEST_F(EmployeeSelectionTest, NumberOutsideTheFileIsAskedAgain) {
  t_.term.press(keys::kBackspace).type("9").press(keys::kEnter);  // beeps, default again
  t_.term.press(keys::kBackspace).type("3").press(keys::kEnter);  // a deleted one is selectable
  EXPECT_EQ(select(), 3u);
  EXPECT_TRUE(current_.is_deleted());
  EXPECT_EQ(t_.term.bell_count(), 1);
}

// The refused number is told on the row of the question asked again.
TEST_F(EmployeeSelectionTest, ANumberOutsideTheFileSaysTheRange) {
  t_.term.press(keys::kBackspace).type("9").press(keys::kEnter);
  // The script ends after the refusal, so the question is on its second round with the reason
  // beside it. Its 13 characters from column 68 end at column 80.
  EXPECT_THROW(select(), OutOfKeys);
  EXPECT_EQ(t_.text(68, 24, 13), "Από 1 μέχρι 5");
}

// A service without employees offers nothing to choose: it says so and the choice ends.
TEST_F(EmployeeSelectionTest, AnEmptyServiceSaysSoInsteadOfAskingForever) {
  folder_.write_service("SCH1", {});
  // The key answers the refusal message; no number prompt follows, hence no keys are left over.
  t_.term.press('x');
  EXPECT_EQ(select(), 0u);
  EXPECT_EQ(t_.term.keys_left(), 0u);
  TestScreen fresh;
  StaffFile file = open_host_staff_file(folder_.path(), "SCH1");
  // Without a key the wait for an answer throws, which leaves the message on the screen to be
  // read.
  EXPECT_THROW(select_employee(fresh.screen, file, context_, current_, last_selected_), OutOfKeys);
  EXPECT_EQ(fresh.text(49, 24, 32), "Η υπηρεσία δεν έχει εργαζόμενους");
}

TEST_F(EmployeeSelectionTest, EscCancels) {
  last_selected_ = 2;
  t_.term.press(keys::kEsc);
  EXPECT_EQ(select(), 0u);
  // The remembered position is written only after a choice, so cancelling keeps the old one.
  EXPECT_EQ(last_selected_, 2u);
}

TEST_F(EmployeeSelectionTest, SearchWithOneMatchSelectsIt) {
  // Enter on an emptied number opens the name search. The answer is put in capitals before
  // searching, and a single match is taken without a pick list.
  t_.term.press(keys::kBackspace).press(keys::kEnter).type("γεωρ").press(keys::kEnter);
  EXPECT_EQ(select(), 4u);
  EXPECT_EQ(last_selected_, 4u);
}

TEST_F(EmployeeSelectionTest, SearchWithoutMatchOrAnswerGoesBackToTheNumber) {
  // A failed search returns to the prompt with 1 offered again, so each new search needs its own
  // Backspace first.
  t_.term.press(keys::kBackspace).press(keys::kEnter).type("ΧΧΧ").press(keys::kEnter);
  t_.term.press(keys::kBackspace).press(keys::kEnter).press(keys::kEnter);  // empty answer
  t_.term.press(keys::kEnter);                                              // default 1
  EXPECT_EQ(select(), 1u);
}

TEST_F(EmployeeSelectionTest, SearchWithSeveralMatchesOpensThePickList) {
  t_.term.press(keys::kBackspace).press(keys::kEnter).type("ΠΑΠ-ΓΙ").press(keys::kEnter);
  t_.term.press(keys::kDown);
  try {
    select();
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(1, 2, 10), " α/α   σ.κ");
  EXPECT_EQ(t_.text(1, 3, 3), "───");
  EXPECT_EQ(t_.text(1, 4, 20), "   1      1  ΠΑΠΑΔΟΠ");
  EXPECT_EQ(t_.text(1, 5, 20), "   2      2  ΠΑΠΑΣ  ");
  // Row 5 holds the second match, which Down has highlighted.
  EXPECT_EQ(t_.attr(1, 5), t_.screen.colours().highlight);
  // The first run threw before anything was remembered, so the prompt offers 1 again and one
  // Backspace empties it.
  t_.term.press(keys::kBackspace).press(keys::kEnter).type("ΠΑΠ-ΓΙ").press(keys::kEnter);
  t_.term.press(keys::kDown).press(keys::kEnter);
  EXPECT_EQ(select(), 2u);
}

TEST_F(EmployeeSelectionTest, DotShowsTheLoansOfTheTypedPositionAndWritesNothing) {
  EmployeeRecord with_loan = staff_record(1, 1, "ΠΑΠΑΣ"_cp);
  with_loan.set_loan(LoanSlot::teady, {85.4, {30, 6, 2027}, "ΤΕ1"});
  folder_.write_service("SCH1", {with_loan, staff_record(2, 2)});
  // "." acts on the number standing in the prompt, here the default 1, without Enter.
  t_.term.press('.');
  try {
    select();
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(3, 3, 14), " Δάνειο ΤΕΑΔΥ ");
  EXPECT_EQ(t_.text(25, 3, 5), "85.40");  // the first field is being edited
  t_.term.press('.').press(keys::kBackspace).type("0").press(keys::kEnd);  // typed, not kept
  // End has closed the loans window and the prompt offers 1 again, so it is replaced by 2.
  t_.term.press(keys::kBackspace).type("2").press(keys::kEnter);
  EXPECT_EQ(select(), 2u);
  EXPECT_NEAR(open_host_staff_file(folder_.path(), "SCH1").read(0).loan(LoanSlot::teady).amount,
              85.4, 1e-6);
}

}  // namespace
}  // namespace payroll
