#include <gtest/gtest.h>

#include "ui/screen.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

// The title is cut to 63 characters and to the width - 2, and centred at
// (width - length) div 2 + 1 of the top edge.
TEST(Frames, TitleIsCutAndCentred) {
  struct Case {
    int width;
    std::string title;
    int column;            // absolute column of the title's first character
    std::string shown;
  } cases[] = {
      {20, "ABCD", 9, "ABCD"},                          // (20 - 4) div 2 + 1
      {21, "ABCD", 9, "ABCD"},                          // (21 - 4) div 2 + 1
      {10, "ABCDEFGHIJKL", 2, "ABCDEFGH"},              // cut to 10 - 2
      {80, std::string(70, 'T'), 9, std::string(63, 'T')},  // cut to 63: (80 - 63) div 2 + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TestScreen t;
    t.screen.set_window(1, 3, c.width, 6);
    t.screen.draw_frame(c.title, kDoubleFrame, 0x1E, 0x1B);
    EXPECT_EQ(t.text(c.column, 3, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(t.attr(c.column, 3), 0x1E);
    EXPECT_EQ(t.text(c.column - 1, 3, 1), c.column == 2 ? "╔" : "═");
    const int after = c.column + static_cast<int>(c.shown.size());
    EXPECT_EQ(t.text(after, 3, 1), after == c.width ? "╗" : "═");
    EXPECT_EQ(t.text(c.width, 3, 1), "╗");
  }
}

TEST(Frames, FrameOnTheBorderThenShrinkAndUnshrink) {
  TestScreen t;
  t.screen.set_window(5, 4, 9, 7);
  t.screen.draw_frame("", kSingleFrame, 0x1E, 0x1B);
  EXPECT_EQ(t.text(5, 4, 5), "┌───┐");
  EXPECT_EQ(t.text(5, 5, 5), "│   │");
  EXPECT_EQ(t.text(5, 7, 5), "└───┘");
  EXPECT_EQ(t.attr(5, 4), 0x1B);
  EXPECT_EQ(t.screen.window(), (Rect{6, 5, 8, 6}));
  t.screen.unshrink();
  EXPECT_EQ(t.screen.window(), (Rect{5, 4, 9, 7}));
}

TEST(Frames, FrameAtKeepsTheWindowState) {
  TestScreen t;
  t.screen.set_window(1, 2, 80, 24);
  t.screen.goto_xy(7, 3);
  t.screen.set_attr(0x1F);
  const WindowState before = t.screen.save_state();
  t.screen.frame_at(30, 10, 33, 11, kDoubleFrame);
  EXPECT_EQ(t.screen.save_state(), before);
  EXPECT_EQ(t.text(30, 10, 4), "╔══╗");
  EXPECT_EQ(t.text(30, 11, 4), "╚══╝");
  EXPECT_EQ(t.attr(33, 11), 0x1F);
}

TEST(Frames, BoxInsideIsWidthPlusOneColumns) {
  TestScreen t;
  t.screen.set_attr(0x4E);
  t.screen.box(10, 5, 20, 3, kSingleFrame);
  // Window (9, 4) - (31, 8); the inside is columns 10..30, rows 5..7.
  EXPECT_EQ(t.screen.window(), (Rect{10, 5, 30, 7}));
  EXPECT_EQ(t.text(9, 4, 1), "┌");
  EXPECT_EQ(t.text(31, 8, 1), "┘");
  EXPECT_EQ(t.attr(9, 4), 0x1B);
  EXPECT_EQ(t.attr(20, 6), 0x1B);  // cleared in the normal colour
  EXPECT_EQ(t.screen.attr(), 0x1B);
}

TEST(Frames, MessageBoxTypes) {
  struct Case {
    int type;
    std::string corner;
    std::uint8_t attr;
  } cases[] = {{0, "┌", 0x1B}, {1, "╔", 0x1B}, {2, "┌", 0xCF}, {3, "╔", 0xCF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TestScreen t;
    t.screen.message_box(30, 20, 50, 20, c.type);
    EXPECT_EQ(t.screen.window(), (Rect{30, 20, 50, 20}));
    EXPECT_EQ(t.text(29, 19, 1), c.corner);
    EXPECT_EQ(t.attr(29, 19), c.attr);
    EXPECT_EQ(t.attr(40, 20), c.attr);
    EXPECT_EQ(t.screen.attr(), c.attr);
  }
}

// Fills the screen with a pattern of characters and attributes nothing else uses.
void fill_pattern(Screen& screen) {
  screen.full_screen();
  for (int y = 1; y <= kScreenRows; ++y)
    for (int x = 1; x <= kScreenColumns; ++x)
      screen.write_repeated(x, y, 1, static_cast<std::uint8_t>('a' + (x + y) % 26),
                            static_cast<std::uint8_t>((x * 7 + y) % 256));
}

TEST(Frames, PopUpRestoresExactlyWhatItCoveredAfterNestedPopUps) {
  TestScreen t;
  fill_pattern(t.screen);
  std::vector<Cell> before;
  for (int y = 1; y <= kScreenRows; ++y)
    for (int x = 1; x <= kScreenColumns; ++x) before.push_back(t.screen.cell(x, y));
  t.screen.set_window(1, 2, 80, 24);
  t.screen.goto_xy(5, 6);
  t.screen.set_attr(0x1B);
  const WindowState state = t.screen.save_state();

  SavedPopUp outer = t.screen.popup(10, 5, 30, 10, kDoubleFrame, " Εξωτερικό ");
  EXPECT_EQ(t.screen.window(), (Rect{11, 6, 40, 15}));
  EXPECT_EQ(t.text(10, 5, 1), "╔");
  EXPECT_EQ(t.text(41, 16, 1), "╝");
  t.screen.write("inside the outer");
  SavedPopUp inner = t.screen.popup(25, 12, 30, 8, kSingleFrame, "Inner");
  t.screen.write("inside the inner");
  t.screen.close_popup(inner);
  EXPECT_EQ(t.screen.window(), (Rect{11, 6, 40, 15}));
  EXPECT_EQ(t.text(11, 6, 16), "inside the outer");
  SavedPopUp again = t.screen.popup(5, 3, 10, 2, kSingleFrame, "");
  t.screen.set_window(7, 4, 12, 4);  // a dialog may leave another window behind
  t.screen.close_popup(again);
  t.screen.close_popup(outer);

  EXPECT_EQ(t.screen.save_state(), state);
  std::size_t i = 0;
  for (int y = 1; y <= kScreenRows; ++y)
    for (int x = 1; x <= kScreenColumns; ++x, ++i)
      ASSERT_EQ(t.screen.cell(x, y), before[i]) << "cell " << x << "," << y;
}

TEST(Frames, PopUpTitleInTitleColourFrameInNormal) {
  TestScreen t;
  SavedPopUp p = t.screen.popup(10, 5, 10, 3, kDoubleFrame, "AB");
  // The pop-up window is 12 wide: the title at (12 - 2) div 2 + 1 = 6, column 15.
  EXPECT_EQ(t.text(15, 5, 2), "AB");
  EXPECT_EQ(t.attr(15, 5), 0x1E);
  EXPECT_EQ(t.attr(10, 5), 0x1B);
  t.screen.close_popup(p);
}

}  // namespace
}  // namespace payroll
