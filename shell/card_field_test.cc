/*
 * Feeds scripted keys to the field and checks the leaving key, the stored text, the bells and the
 * Esc flag from one table, then the padding on screen.
 */
#include "shell/card_field.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "ui/escape_flag.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using namespace keys;

struct Case {
  const char* start;
  std::vector<int> keys;
  int ending_key;
  const char* text;
  int bells;
};

TEST(CardFieldTest, EditingAndTheKeysThatLeave) {
  CharSet digits;
  for (char c = '0'; c <= '9'; ++c) digits.set(static_cast<std::uint8_t>(c));
  // In the third case two Lefts take the insertion point from 2 to 0, the third Left and the
  // Backspace do nothing, and '0' goes in front: "012" without a bell.
  for (const Case& c : {
           Case{"12", {'3', kEnter}, kEnter, "123", 0},
           Case{"12", {kBackspace, kDown}, kDown, "1", 0},
           Case{"12", {kLeft, kLeft, kLeft, kBackspace, '0', kUp}, kUp, "012", 0},
           Case{"1234", {'5', kEnd}, kEnd, "1234", 1},  // full field beeps
           Case{"12", {'x', kEnter}, kEnter, "12", 1},  // outside the set
           Case{"12", {kLeft, kDel, kEnter}, kEnter, "1", 0},
           Case{"12", {'9', kEsc}, kEsc, "12", 0},      // Esc keeps the old text
       }) {
    TestScreen t;
    t.term.press(c.keys);
    std::string text = c.start;
    EXPECT_EQ(edit_card_field(t.screen, 5, 3, 4, digits, text), c.ending_key) << c.start;
    EXPECT_EQ(text, c.text) << c.start;
    EXPECT_EQ(t.term.bell_count(), c.bells) << c.start;
    EXPECT_EQ(escape_pressed, c.ending_key == kEsc);
  }
}

TEST(CardFieldTest, ShownPaddedToItsWidth) {
  TestScreen t;
  // Six cells are filled, two more than the width, to show that padding wipes columns 7 and 8 but
  // leaves 9 and 10.
  t.screen.write_text(5, 3, "XXXXXX", 0x1B);
  t.term.press({kBackspace, kEnter});
  std::string text = "ab";
  // An empty set refuses every character, yet Backspace still edits.
  edit_card_field(t.screen, 5, 3, 4, CharSet{}, text);
  EXPECT_EQ(t.text(5, 3, 6), "a   XX");
}

}  // namespace
}  // namespace payroll
