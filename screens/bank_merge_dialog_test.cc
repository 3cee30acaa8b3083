/*
 * Scripted keys drive the dialog on a test screen, and the tests then check the returned choices,
 * the text drawn and the bell. Since the highlight starts on the last row, each script presses
 * Home before it counts down to a row.
 */
#include "screens/bank_merge_dialog.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/destination.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;

TEST(MergeDialog, RowsWithTheirValuesAndTheirChanges) {
  TestScreen t;
  MergeChoices choices{kOutputScreen, 0.30, std::string("ΙΑΝ"_cp)};
  // Output twice on (the highlight returns to the last row), the charge, the title, accept.
  t.term.press({kHome, kEnter, kHome, kEnter});
  t.term.press({kHome, kDown, kEnter}).type("0.5").press(kEnter);
  t.term.press({kHome, kDown, kDown, kEnter}).type("ΣΥΝΟΛΑ 2026").press(kEnter);
  t.term.press(kEnter);
  ASSERT_TRUE(edit_merge_dialog(t.screen, choices));
  EXPECT_EQ(choices.output, kOutputFile);
  EXPECT_DOUBLE_EQ(choices.charge, 0.50);
  EXPECT_EQ(cp737_to_utf8(choices.title), "ΣΥΝΟΛΑ 2026");
  EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST(MergeDialog, ShowsItsRows) {
  TestScreen t;
  MergeChoices choices{kOutputPrinter, 0.30, std::string("ΤΙΤΛΟΣ"_cp)};
  // With no keys queued, the first wait for one throws. The rows are drawn by then and the pop-up
  // is still open, so its text can be read.
  EXPECT_THROW(edit_merge_dialog(t.screen, choices), OutOfKeys);
  EXPECT_EQ(t.text(12, 10, 26), " Eξόδοs        : Εκτυπωτής");
  EXPECT_EQ(t.text(12, 11, 21), " Ποσό κράτησης : 0.30");
  EXPECT_EQ(t.text(12, 12, 23), " Τίτλος        : ΤΙΤΛΟΣ");
  EXPECT_EQ(t.text(12, 13, 11), " Συνέχεια..");
  EXPECT_EQ(t.attr(12, 13), t.screen.colours().highlight);
}

TEST(MergeDialog, ANegativeChargeBeepsAndEscLeavesTheChoicesUntouched) {
  TestScreen t;
  MergeChoices choices{kOutputScreen, 0.30, std::string("ΙΑΝ"_cp)};
  t.term.press({kHome, kDown, kEnter}).type("-1").press(kEnter);
  t.term.press({kHome, kDown, kDown, kEnter}).type("ΑΛΛΟ").press(kEsc);  // typing abandoned
  // Neither the refused charge nor the abandoned title closed the dialog, so this Enter falls on
  // the continue row and accepts the old values.
  t.term.press(kEnter);
  ASSERT_TRUE(edit_merge_dialog(t.screen, choices));
  EXPECT_DOUBLE_EQ(choices.charge, 0.30);
  EXPECT_EQ(cp737_to_utf8(choices.title), "ΙΑΝ");
  EXPECT_EQ(t.term.bell_count(), 1);

  // The output is changed before Esc, which shows that the change stayed in the dialog's copy.
  t.term.press({kHome, kEnter, kEsc});
  EXPECT_FALSE(edit_merge_dialog(t.screen, choices));
  EXPECT_EQ(choices.output, kOutputScreen);
}

}  // namespace
}  // namespace payroll
