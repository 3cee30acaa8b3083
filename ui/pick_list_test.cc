/*
 * Runs pick_list on a test screen with scripted keys and checks the drawing, the result and the
 * restored cells. Without a queued key the list throws OutOfKeys and the pop-up stays on the
 * screen to be looked at.
 */
#include "ui/pick_list.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/keys.h"
#include "ui/colours.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

constexpr std::array<std::string_view, 3> kItems = {" Πρώτο "_cp, " Δεύτερο"_cp, " Τρίτο "_cp};

// The pop-up's frame stands around its inside: columns x+1 .. x+width, rows y+1 .. y+height.
TEST(PickList, ShowsTheItemsInTheirFrameWhileItWaits) {
  TestScreen t;
  int item = 2;
  EXPECT_THROW(pick_list(t.screen, 20, 6, 8, kItems, kSingleFrame, item), OutOfKeys);
  EXPECT_EQ(t.text(20, 6, 10), "┌────────┐");
  EXPECT_EQ(t.text(20, 7, 10), "│ Πρώτο  │");
  EXPECT_EQ(t.text(21, 8, 8), " Δεύτερο");
  EXPECT_EQ(t.attr(21, 8), t.screen.colours().highlight);
  // Three items put the bottom border on row 6 + 3 + 1 = 10.
  EXPECT_EQ(t.text(20, 10, 10), "└────────┘");
}

TEST(PickList, PutsBackWhatItCovered) {
  TestScreen t;
  // The text covers columns 20 to 38 and the pop-up only 20 to 29.
  t.screen.write_text(20, 7, "ΚΑΤΩ ΑΠΟ ΤΟ ΠΛΑΙΣΙΟ"_cp, 0x1E);
  t.term.press(keys::kEnter);
  int item = 2;
  EXPECT_EQ(pick_list(t.screen, 20, 6, 8, kItems, kSingleFrame, item), 2);
  EXPECT_EQ(t.text(20, 7, 19), "ΚΑΤΩ ΑΠΟ ΤΟ ΠΛΑΙΣΙΟ");
  EXPECT_EQ(t.attr(20, 7), 0x1E);
}

TEST(PickList, DownMovesAndEscChoosesNothing) {
  TestScreen t;
  t.term.press(keys::kDown).press(keys::kEnter);
  int item = 1;
  EXPECT_EQ(pick_list(t.screen, 20, 6, 8, kItems, kDoubleFrame, item), 2);
  // item is 2 from the first call, yet Esc returns 0.
  t.term.press(keys::kEsc);
  EXPECT_EQ(pick_list(t.screen, 20, 6, 8, kItems, kDoubleFrame, item), 0);
}

}  // namespace
}  // namespace payroll
