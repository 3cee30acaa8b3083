/*
 * Checks the yes/no question, the help line, the key prompt and the refusal messages through the
 * cells they leave on a test screen. Keys are queued before each call that waits. Where a widget
 * must not disturb its caller, the window state is saved before and compared after.
 */
#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

TEST(YesNo, LatinAndGreekLettersOtherKeysIgnored) {
  const std::pair<std::string_view, bool> cases[] = {
      {"N", true}, {"n", true}, {"Ν", true}, {"ν", true},
      {"O", false}, {"o", false}, {"Ο", false}, {"ο", false},
  };
  for (const auto& [letter, yes] : cases) {
    SCOPED_TRACE(std::string(letter));
    TestScreen t;
    t.screen.message_row(1);
    t.screen.write("Να γραφτεί; (Ν/Ο)"_cp);
    // None of these is an answer, not even Y or the digit 0, so yes_no must read past all of them
    // to reach the letter.
    t.term.press(keys::kEsc).press(keys::kEnter).type("xY0").press(keys::kUp).type(letter);
    EXPECT_EQ(yes_no(t.screen), yes);  // Esc is ignored, not taken
    EXPECT_EQ(t.text(1, 24, 20), std::string(20, ' '));  // the question is gone
    EXPECT_EQ(t.term.keys_left(), 0u);
  }
}

// Highlighted "Esc" then " = Εξοδος": 12 visible characters, so column 40 - 6 = 34.
TEST(HelpLine, CentredOnVisibleCharactersWithColourCodes) {
  TestScreen t;
  // A small window, a moved cursor and an unusual colour, so that a state not put back would show
  // in the last comparison.
  t.screen.set_window(5, 5, 30, 10);
  t.screen.goto_xy(3, 2);
  t.screen.set_attr(0x1F);
  const WindowState before = t.screen.save_state();
  // The colour codes take no cell and must not count towards the centring.
  std::string text;
  text += kHelpHighlight;
  text += "Esc";
  text += kHelpNormal;
  text += " = Εξοδος"_cp;
  help_line(t.screen, text);
  EXPECT_EQ(t.text(34, 25, 12), "Esc = Εξοδος");
  EXPECT_EQ(t.text(33, 25, 1), " ");
  // Columns 34 to 36 hold "Esc" in the highlight, 37 to 45 the rest in the normal colour.
  EXPECT_EQ(t.attr(34, 25), 0x30);
  EXPECT_EQ(t.attr(36, 25), 0x30);
  EXPECT_EQ(t.attr(37, 25), 0x1B);
  EXPECT_EQ(t.attr(45, 25), 0x1B);
  EXPECT_EQ(t.attr(1, 25), 0x1B);  // the row is cleared in the normal colour
  EXPECT_EQ(t.screen.save_state(), before);
}

TEST(HelpLine, BlinkToggles) {
  TestScreen t;
  // The same code switches blinking on and off again; it sets bit 80h, so 1Bh becomes 9Bh under B
  // and C alone.
  std::string text = "A";
  text += kHelpBlink;
  text += "BC";
  text += kHelpBlink;
  text += "D";
  help_line(t.screen, text);
  // 4 visible: column 38.
  EXPECT_EQ(t.text(38, 25, 4), "ABCD");
  EXPECT_EQ(t.attr(38, 25), 0x1B);
  EXPECT_EQ(t.attr(39, 25), 0x9B);
  EXPECT_EQ(t.attr(40, 25), 0x9B);
  EXPECT_EQ(t.attr(41, 25), 0x1B);
}

TEST(HelpLine, ReplacesTheOldText) {
  TestScreen t;
  help_line(t.screen, std::string(80, 'x'));
  EXPECT_EQ(t.text(1, 25, 80), std::string(80, 'x'));
  // Two characters start at 40 - 1 = 39, and the blank columns before them show that the old text
  // was cleared, not just written over.
  help_line(t.screen, "ab");
  EXPECT_EQ(t.text(39, 25, 2), "ab");
  EXPECT_EQ(t.text(1, 25, 38), std::string(38, ' '));
}

TEST(PressAKey, ShowsTheHintAndTakesEsc) {
  TestScreen t;
  t.term.press(keys::kEsc);
  EXPECT_TRUE(press_a_key(t.screen));
  EXPECT_EQ(t.term.cursor_shape(), CursorShape::hidden);  // as it was while waiting
  // "Πάτα ένα πλήκτρο ..." has 20 characters: column 40 - 10 = 30.
  EXPECT_EQ(t.text(30, 25, 20), "Πάτα ένα πλήκτρο ...");
  EXPECT_EQ(t.screen.cursor_shape(), CursorShape::normal);

  // A key other than Esc also ends the wait, but gives false.
  t.term.press(keys::function_key(1));
  EXPECT_FALSE(press_a_key(t.screen));
  EXPECT_EQ(t.term.keys_left(), 0u);
}

// A refused entry tells why at the right end of row 24 and leaves the field where it was.
TEST(Refuse, ReasonAtTheEndOfTheMessageRowCursorKept) {
  TestScreen t;
  t.screen.message_row(20);
  t.screen.write("Μήνας : "_cp);
  // Taken after the prompt is written, so it holds the place where the entry would go on.
  const WindowState before = t.screen.save_state();
  refuse(t.screen, "Από 1 μέχρι 12"_cp);
  EXPECT_EQ(t.term.bell_count(), 1);
  // 14 characters end at column 80: 81 - 14 = 67.
  EXPECT_EQ(t.text(67, 24, 14), "Από 1 μέχρι 12");
  EXPECT_EQ(t.text(20, 24, 8), "Μήνας : ");
  EXPECT_EQ(t.screen.save_state(), before);
}

TEST(Refuse, AndWaitClearsTheRowAfterTheKey) {
  TestScreen t;
  t.term.press(keys::kEsc);
  EXPECT_TRUE(refuse_and_wait(t.screen, "Δεν υπάρχουν αρχεία"_cp));
  // Row 24 held the reason and row 25 the key hint; both are blank afterwards.
  EXPECT_EQ(t.text(1, 24, 80), std::string(80, ' '));
  EXPECT_EQ(t.text(1, 25, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace payroll
