/*
 * Drives OptionDialog with scripted keys on a test screen and checks the accepted values, the
 * drawn box and the covered cells. Keys are queued before run, which reads them until the dialog
 * is accepted or abandoned. The box is gone once run returns, so tests that look at it record the
 * screen at each key.
 */
#include "ui/option_dialog.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

// Three option rows and the continue row make the box height of 4. A row starts on its first
// choice, and code() gives the number paired with the text, not its position, so the first row
// starts at 1.
OptionDialog payroll_like_dialog() {
  OptionRow output = choice_row(std::string(" Εξοδος     : "_cp), {{1, std::string("Εκτυπωτής"_cp)}, {2, std::string("Αρχείο"_cp)}});
  OptionRow scope = choice_row(std::string(" Κατάσταση  : "_cp), {{0, std::string("Ορισμένων"_cp)}, {1, std::string("Ολων"_cp)}, {2, "X"}});
  OptionRow name = text_row(std::string(" Ονομα αρχείου : "_cp), "OLD.TXT", 25);
  return OptionDialog({11, 9, 43, 4, 42, false}, {output, scope, name}, continue_row_text());
}

// `length` cells of row y from column x as the dialog showed them when it read its last key.
std::string shown(const TestScreen& t, int x, int y, int length) {
  // Needs record_screens before the dialog runs, or there is no last snapshot. Screen positions
  // count from 1, the snapshot from 0.
  std::string bytes;
  for (int i = 0; i < length; ++i)
    bytes += static_cast<char>(t.term.screens_at_keys().back()[y - 1][x - 1 + i].ch);
  return cp737_to_utf8(bytes);
}

TEST(OptionDialog, EnterOnTheLastRowAcceptsTheShownValuesAndPutsBackWhatTheBoxCovered) {
  TestScreen t;
  // Rows 8 and 13 lie under the frame, so the border must be put back as well as the inside.
  for (int row = 8; row <= 13; ++row) t.screen.write_text(1, row, std::string(80, '#'), 0x1E);
  OptionDialog dialog = payroll_like_dialog();
  t.term.record_screens();
  t.term.press(keys::kEnter);
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(0).code(), 1);
  EXPECT_EQ(shown(t, 11, 9, 23), " Εξοδος     : Εκτυπωτής");
  EXPECT_EQ(shown(t, 11, 12, 11), " Συνέχεια..");
  EXPECT_EQ(shown(t, 10, 8, 1), "┌");
  EXPECT_EQ(shown(t, 55, 13, 1), "┘");  // inside columns 11..54, rows 9..12
  // The highlight stood on the last row.
  EXPECT_EQ(t.term.screens_at_keys().back()[11][10].attr, t.screen.colours().highlight);
  for (int row = 8; row <= 13; ++row) {
    EXPECT_EQ(t.text(1, row, 80), std::string(80, '#')) << "row " << row;
    EXPECT_EQ(t.attr(30, row), 0x1E) << "row " << row;
  }
}

TEST(OptionDialog, ChoicesMoveOnAndWrapAndTheHighlightReturnsToTheLastRow) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  // Row 2 three times (a cyclic value wraps), row 1 once (a toggle); each change redraws with
  // the highlight back on the last row, so Up from there reaches the row above it.
  t.term.record_screens();
  t.term.press({keys::kHome, keys::kDown, keys::kEnter});
  t.term.press({keys::kHome, keys::kDown, keys::kEnter});
  t.term.press({keys::kHome, keys::kDown, keys::kEnter});
  // The first Enter turns the output row from code 1 to 2, the second accepts from the last row.
  t.term.press({keys::kHome, keys::kEnter, keys::kEnter});
  EXPECT_TRUE(dialog.run(t.screen));
  // Three changes over three choices: 0, 1, 2, 0.
  EXPECT_EQ(dialog.row(1).code(), 0);
  EXPECT_EQ(dialog.row(0).code(), 2);
  EXPECT_EQ(shown(t, 11, 9, 20), " Εξοδος     : Αρχείο");
}

TEST(OptionDialog, TextRowIsTypedAfreshAndEscInsideKeepsTheOldValue) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  // Up from the last row reaches the file name; the typed text replaces OLD.TXT instead of
  // following it.
  t.term.press({keys::kUp, keys::kEnter}).type("NEW.TXT").press(keys::kEnter);
  // Esc leaves the field only: the dialog goes on and takes the closing Enter.
  t.term.press({keys::kUp, keys::kEnter}).type("LOST").press(keys::kEsc);
  t.term.press(keys::kEnter);
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(2).text, "NEW.TXT");
}

TEST(OptionDialog, EscClosesItAbandoned) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  t.term.press({keys::kHome, keys::kEnter, keys::kEsc});
  EXPECT_FALSE(dialog.run(t.screen));
}

TEST(OptionDialog, KeptPlaceStaysOnTheChangedRow) {
  TestScreen t;
  OptionRow output = choice_row(" Exodos : ", {{0, "A"}, {1, "B"}});
  OptionDialog dialog({51, 11, 23, 2, 11, true}, {output}, continue_row_text() + " ");
  // Three Enters change the same row, 0 to 1 to 0 to 1; Down then reaches the row that accepts.
  t.term.press({keys::kHome, keys::kEnter, keys::kEnter, keys::kEnter, keys::kDown, keys::kEnter});
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(0).code(), 1);
}

}  // namespace
}  // namespace payroll
