/*
 * Checks the selection bar's arithmetic and key handling on a test screen. Keys are queued on the
 * terminal before the bar runs, since it reads until an end key arrives; afterwards the tests look
 * at the item left in the caller's variable and at the attributes of cells in and around the bar.
 * The two move tables cover one column and one row of items, where Up and Down behave differently.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "ui/screen_testing.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

TEST(SelectionBar, ItemPositions) {
  EXPECT_EQ(item_position(4, 3, 5, 1), (ItemPosition{4, 3}));
  EXPECT_EQ(item_position(4, 3, 5, 2), (ItemPosition{19, 3}));  // (80 - 4) div 5 = 15
  EXPECT_EQ(item_position(4, 3, 5, 5), (ItemPosition{64, 3}));
  EXPECT_EQ(item_position(10, 6, 2, 3), (ItemPosition{10, 7}));  // second row
  EXPECT_EQ(item_position(10, 6, 2, 4), (ItemPosition{45, 7}));  // (80 - 10) div 2 = 35
  EXPECT_EQ(item_position(10, 6, 1, 4), (ItemPosition{10, 9}));
}

struct Move {
  int start;
  int key;
  int expected;
};

// A vertical list of 5 in a window from row 5: item i on row 4 + i.
TEST(SelectionBar, VerticalListMoves) {
  const Move moves[] = {
      {1, keys::kUp, 5},   {5, keys::kRight, 1}, {3, keys::kUp, 2},   {3, keys::kDown, 4},
      {5, keys::kDown, 1}, {1, keys::kLeft, 5},  {3, keys::kHome, 1}, {2, keys::kEnd, 5},
      {2, 'x', 2},         {4, keys::kPgDn, 4},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(::testing::Message() << "from " << m.start << " key " << m.key);
    TestScreen t;
    // Rows 5 to 9 give a height of 5, which vertical_list takes as its item count.
    t.screen.set_window(10, 5, 30, 9);
    t.screen.set_attr(0x1B);
    t.screen.clear();
    t.term.press(m.key).press(keys::kEnter);
    int item = m.start;
    EXPECT_EQ(vertical_list(t.screen, 8, item), keys::kEnter);
    EXPECT_EQ(item, m.expected);
    // Every item's row is looked at, so a highlight left behind on the starting item would show.
    for (int i = 1; i <= 5; ++i) {
      const std::uint8_t want = i == m.expected ? 0x30 : 0x1B;
      EXPECT_EQ(t.attr(10, 4 + i), want) << "item " << i;
      // A bar of 8 cells from column 10 ends at column 17.
      EXPECT_EQ(t.attr(17, 4 + i), want) << "item " << i;
      EXPECT_EQ(t.attr(18, 4 + i), 0x1B) << "beyond the bar, item " << i;
    }
  }
}

// A menu bar of 5: one row of items, so Down only wraps from the last row to the first.
TEST(SelectionBar, MenuBarMoves) {
  // Down adds 5 here: from 5 it reaches 10 and is held at 5, from 1 it reaches 6, one past the
  // end, and wraps to 1.
  const Move moves[] = {
      {2, keys::kDown, 5}, {1, keys::kDown, 1}, {5, keys::kDown, 5}, {3, keys::kUp, 5},
      {5, keys::kRight, 1}, {1, keys::kLeft, 5}, {3, keys::kRight, 4},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(::testing::Message() << "from " << m.start << " key " << m.key);
    TestScreen t;
    t.screen.full_screen();
    t.screen.clear();
    t.term.press(m.key).press(keys::kEnter);
    int item = m.start;
    menu_bar(t.screen, 12, 5, item);
    EXPECT_EQ(item, m.expected);
    const ItemPosition p = item_position(4, 3, 5, item);
    EXPECT_EQ(t.attr(p.x, 3), 0x30);
    EXPECT_EQ(t.attr(p.x + 11, 4), 0x30);  // 12 cells on two rows
    EXPECT_EQ(t.attr(p.x + 12, 3), 0x1B);
  }
}

TEST(SelectionBar, NegativeItemOnlyShowsTheItem) {
  TestScreen t;  // no keys: reading one would throw
  t.screen.set_window(10, 5, 30, 9);
  int item = -3;
  EXPECT_EQ(vertical_list(t.screen, 5, item), 0);
  EXPECT_EQ(item, 3);
  // Item 3 of a window starting at row 5 sits on row 7; item 1 on row 5 stays unpainted.
  EXPECT_EQ(t.attr(10, 7), 0x30);
  EXPECT_EQ(t.attr(10, 5), 0x07);
}

TEST(SelectionBar, EscEndsIt) {
  TestScreen t;
  t.screen.set_window(10, 5, 30, 9);
  t.term.press(keys::kDown).press(keys::kEsc);
  int item = 1;
  EXPECT_EQ(vertical_list(t.screen, 5, item), keys::kEsc);
  // Esc does not undo the Down before it.
  EXPECT_EQ(item, 2);
}

TEST(SelectionBar, EndKeysAreUpperCasedAndTheCursorHiddenMeanwhile) {
  TestScreen t;
  t.screen.full_screen();
  t.term.press('q').press(keys::kRight).press(0xE1);  // ά upper-cases to Α
  int item = 1;
  // 'q' becomes 'Q', which must not match the end key 1081, so the bar goes on to Right and then
  // stops at 0x80.
  const int key = choose(t.screen, 1, 10, 5, 1, 3, 3, {'Q' + 1000, 0x80}, item);
  EXPECT_EQ(key, 0x80);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(t.term.cursor_shape(), CursorShape::hidden);  // as flushed for the last key
  EXPECT_EQ(t.screen.cursor_shape(), CursorShape::normal);
}

}  // namespace
}  // namespace payroll
