#include "ui/option_dialog.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/escape_flag.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

OptionDialog payroll_like_dialog() {
  OptionRow output = choice_row(std::string(" Εξοδος     : "_cp), {{1, std::string("Εκτυπωτής"_cp)}, {2, std::string("Αρχείο"_cp)}});
  OptionRow scope = choice_row(std::string(" Κατάσταση  : "_cp), {{0, std::string("Ορισμένων"_cp)}, {1, std::string("Ολων"_cp)}, {2, "X"}});
  OptionRow name = text_row(std::string(" Ονομα αρχείου : "_cp), "OLD.TXT", 25);
  return OptionDialog({11, 9, 43, 4, 42, false}, {output, scope, name}, continue_row_text());
}

TEST(OptionDialog, EnterOnTheLastRowAcceptsTheShownValues) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  t.term.press(keys::kEnter);
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(0).code(), 1);
  EXPECT_EQ(t.text(11, 9, 23), " Εξοδος     : Εκτυπωτής");
  EXPECT_EQ(t.text(11, 12, 11), " Συνέχεια..");
  // The highlight stood on the last row.
  EXPECT_EQ(t.attr(11, 12), t.screen.colours().highlight);
}

TEST(OptionDialog, ChoicesMoveOnAndWrapAndTheHighlightReturnsToTheLastRow) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  // Row 2 three times (a cyclic value wraps), row 1 once (a toggle); each change redraws with
  // the highlight back on the last row, so Up from there reaches the row above it.
  t.term.press({keys::kHome, keys::kDown, keys::kEnter});
  t.term.press({keys::kHome, keys::kDown, keys::kEnter});
  t.term.press({keys::kHome, keys::kDown, keys::kEnter});
  t.term.press({keys::kHome, keys::kEnter, keys::kEnter});
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(1).code(), 0);
  EXPECT_EQ(dialog.row(0).code(), 2);
  EXPECT_EQ(t.text(11, 9, 20), " Εξοδος     : Αρχείο");
}

TEST(OptionDialog, TextRowIsTypedAfreshAndEscInsideKeepsTheOldValue) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  t.term.press({keys::kUp, keys::kEnter}).type("NEW.TXT").press(keys::kEnter);
  t.term.press({keys::kUp, keys::kEnter}).type("LOST").press(keys::kEsc);
  t.term.press(keys::kEnter);
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(2).text, "NEW.TXT");
  EXPECT_FALSE(escape_pressed);
}

TEST(OptionDialog, EscClosesWithTheFlagSet) {
  TestScreen t;
  OptionDialog dialog = payroll_like_dialog();
  t.term.press({keys::kHome, keys::kEnter, keys::kEsc});
  EXPECT_FALSE(dialog.run(t.screen));
  EXPECT_TRUE(escape_pressed);
  escape_pressed = false;
}

TEST(OptionDialog, KeptPlaceStaysOnTheChangedRow) {
  TestScreen t;
  OptionRow output = choice_row(" Exodos : ", {{0, "A"}, {1, "B"}});
  OptionDialog dialog({51, 11, 23, 2, 11, true}, {output}, continue_row_text() + " ");
  t.term.press({keys::kHome, keys::kEnter, keys::kEnter, keys::kEnter, keys::kDown, keys::kEnter});
  EXPECT_TRUE(dialog.run(t.screen));
  EXPECT_EQ(dialog.row(0).code(), 1);
}

}  // namespace
}  // namespace payroll
