/*
 * Exercises the screen buffer through TestScreen, which draws on a headless terminal and flushes
 * before it reads text or attributes back. The cases cover the choice of scheme, clipping,
 * wrapping and scrolling, the standard windows, saved areas and what a flush sends. Positions
 * given to the drawing calls are mostly window-relative, while the expected texts are read at
 * absolute columns and rows.
 */
#include "ui/screen.h"

#include <gtest/gtest.h>

#include "ui/screen_testing.h"

namespace payroll {
namespace {


// The flag given to TestScreen sets whether the terminal reports colours, and the Screen picks its
// scheme from that when it is constructed.
TEST(Screen, ChoosesSchemeFromTheDisplay) {
  TestScreen colour(true);
  TestScreen mono(false);
  EXPECT_EQ(colour.screen.colours().normal, 0x1B);
  EXPECT_EQ(colour.screen.colours().highlight, 0x30);
  EXPECT_EQ(mono.screen.colours().normal, 0x07);
  EXPECT_EQ(mono.screen.colours().form_heading, 0x01);
  EXPECT_EQ(mono.screen.colours().alert, 0xCF);
  EXPECT_TRUE(mono.screen.monochrome());
  EXPECT_FALSE(colour.screen.monochrome());
}

TEST(Screen, CursorShapesFollowTheScheme) {
  EXPECT_EQ(cursor_lines(kColourScheme, CursorShape::normal), (CursorLines{6, 7}));
  EXPECT_EQ(cursor_lines(kMonochromeScheme, CursorShape::normal), (CursorLines{11, 12}));
  EXPECT_EQ(cursor_lines(kColourScheme, CursorShape::hidden), (CursorLines{32, 32}));
  EXPECT_EQ(cursor_lines(kMonochromeScheme, CursorShape::block), (CursorLines{12, 1}));
}

// Fast writes are window-relative and cut at the window's right edge.
TEST(Screen, WriteTextClipsToTheWindow) {
  struct Case {
    Rect window;
    int x, y;
    int first_column;       // absolute column of the first cell written, 0 for none
    std::string expected;   // what lands there
  } cases[] = {
      {{1, 1, 80, 25}, 78, 5, 78, "ABC"},   // column 78 of 80: three characters
      {{11, 3, 20, 8}, 8, 1, 18, "ABC"},    // the same in a window of 10 columns
      {{11, 3, 20, 8}, 1, 2, 11, "ABCDEF"},
      {{11, 3, 20, 8}, 11, 1, 0, ""},       // beyond the right edge
      {{11, 3, 20, 8}, 1, 7, 0, ""},        // below the bottom
      {{11, 3, 20, 8}, 0, 1, 0, ""},        // left of the window
  };
  for (const Case& c : cases) {
    // A new screen for each case starts with every cell in the startup attribute 0x07, so the
    // count of 0x1E below sees this case's cells only.
    TestScreen t;
    t.screen.set_window(c.window.left, c.window.top, c.window.right, c.window.bottom);
    t.screen.write_text(c.x, c.y, "ABCDEF", 0x1E);
    SCOPED_TRACE(::testing::Message() << "window from column " << c.window.left << ", text at "
                                      << c.x << "," << c.y);
    t.screen.flush();
    int written = 0;
    // The whole screen is counted, not just the target row, so a cell written outside the window
    // would make the total too large.
    for (int y = 1; y <= kScreenRows; ++y)
      for (int x = 1; x <= kScreenColumns; ++x) written += t.term.attr(x, y) == 0x1E;
    EXPECT_EQ(written, static_cast<int>(c.expected.size()));
    if (c.first_column == 0) continue;
    // Window-relative row 1 is the window's top row: top 3 with y = 2 gives row 4.
    const int row = c.window.top + c.y - 1;
    EXPECT_EQ(t.text(c.first_column, row, static_cast<int>(c.expected.size())), c.expected);
  }
}

TEST(Screen, WriteRepeatedAndPaintAttribute) {
  TestScreen t;
  t.screen.set_window(5, 5, 14, 10);
  t.screen.write_repeated(8, 2, 20, '-', 0x1B);  // columns 12..14, cut at the edge
  EXPECT_EQ(t.text(11, 6, 5), " --- ");
  // paint_attr is absolute and keeps the characters.
  t.screen.paint_attr(12, 6, 2, 0x30);
  EXPECT_EQ(t.text(12, 6, 2), "--");
  EXPECT_EQ(t.attr(12, 6), 0x30);
  EXPECT_EQ(t.attr(13, 6), 0x30);
  EXPECT_EQ(t.attr(14, 6), 0x1B);
}

TEST(Screen, StandardOutputWrapsAndScrollsInsideTheWindow) {
  TestScreen t;
  t.screen.set_window(11, 3, 14, 4);  // 4 columns, 2 rows
  t.screen.set_attr(0x1B);
  // D fills column 14 and the cursor wraps at once, so E and F go to columns 11 and 12 of row 4.
  // The cursor then stands on column 13, which is 3 within the window.
  t.screen.write("ABCDEF");
  EXPECT_EQ(t.text(11, 3, 4), "ABCD");
  EXPECT_EQ(t.text(11, 4, 4), "EF  ");
  EXPECT_EQ(t.screen.where_x(), 3);
  EXPECT_EQ(t.screen.where_y(), 2);
  t.screen.write("GH");  // the last cell of the window: EFGH moves up to the first row
  EXPECT_EQ(t.text(11, 3, 4), "EFGH");
  EXPECT_EQ(t.text(11, 4, 4), "    ");
  t.screen.write("I\rJ\n");  // back to the left column, then down (scrolling again)
  EXPECT_EQ(t.text(11, 3, 4), "J   ");
  EXPECT_EQ(t.screen.where_x(), 2);
  EXPECT_EQ(t.text(10, 3, 1), " ");  // nothing outside the window
  EXPECT_EQ(t.text(15, 4, 1), " ");
  t.screen.write_line("K");  // at column 2 of the last row: the new line scrolls again
  EXPECT_EQ(t.text(11, 3, 4), " K  ");
  EXPECT_EQ(t.text(11, 4, 4), "    ");
  EXPECT_EQ(t.screen.where_x(), 1);
  EXPECT_EQ(t.screen.where_y(), 2);
  t.screen.write("\a");
  EXPECT_EQ(t.term.bell_count(), 1);
}

TEST(Screen, ClearToEndOfLineAndDeleteLine) {
  TestScreen t;
  t.screen.set_window(1, 10, 80, 12);
  t.screen.write_text(1, 1, "first", 0x07);
  t.screen.write_text(1, 2, "second", 0x07);
  t.screen.write_text(1, 3, "third", 0x07);
  // Window row 2 is screen row 11. Blanking starts at the cursor's own column 4, so only the three
  // letters before it remain.
  t.screen.goto_xy(4, 2);
  t.screen.clear_to_eol();
  EXPECT_EQ(t.text(1, 11, 6), "sec   ");
  t.screen.goto_xy(1, 1);
  // Deleting the first line moves rows 11 and 12 up by one and blanks row 12.
  t.screen.delete_line();
  EXPECT_EQ(t.text(1, 10, 5), "sec  ");
  EXPECT_EQ(t.text(1, 11, 5), "third");
  EXPECT_EQ(t.text(1, 12, 5), "     ");
}

TEST(Screen, StandardWindows) {
  TestScreen t;
  t.screen.full_screen();
  // Puts text on row 24 beforehand, so the blanks expected after message_row prove that it clears
  // the row.
  t.screen.write_text(1, 24, "old prompt", 0x07);
  t.screen.message_row(10);
  EXPECT_EQ(t.screen.window(), (Rect{1, 24, 80, 24}));
  EXPECT_EQ(t.text(1, 24, 10), std::string(10, ' '));
  EXPECT_EQ(t.attr(1, 24), 0x1B);
  EXPECT_EQ(t.screen.where_x(), 10);
  t.screen.work_area();
  EXPECT_EQ(t.screen.window(), (Rect{1, 2, 80, 24}));
  t.screen.lower_screen();
  EXPECT_EQ(t.screen.window(), (Rect{1, 2, 80, 25}));
  // lower_screen has just set the normal attribute, so a different one is needed to show that
  // banner_area paints with what it finds.
  t.screen.set_attr(0x4F);
  t.screen.banner_area();
  EXPECT_EQ(t.screen.window(), (Rect{1, 6, 80, 25}));
  EXPECT_EQ(t.attr(1, 6), 0x4F);  // keeps the attribute
  t.screen.help_row();
  EXPECT_EQ(t.screen.window(), (Rect{1, 25, 80, 25}));
  EXPECT_EQ(t.screen.window_height(), 1);
}

TEST(Screen, InvalidWindowIsIgnored) {
  TestScreen t;
  t.screen.set_window(10, 5, 20, 8);
  // Refused because left 30 lies beyond right 20; the next call is refused because column 81 is
  // off the screen.
  t.screen.set_window(30, 5, 20, 8);
  t.screen.set_window(1, 1, 81, 25);
  EXPECT_EQ(t.screen.window(), (Rect{10, 5, 20, 8}));
}

TEST(Screen, SaveAndRestoreArea) {
  TestScreen t;
  t.screen.set_window(3, 3, 6, 4);
  EXPECT_EQ(t.screen.area_size(), 4u * 2u * 2u);
  t.screen.write_text(1, 1, "WXYZ", 0x1E);
  t.screen.write_text(1, 2, "wxyz", 0x1F);
  const std::vector<Cell> saved = t.screen.save_area();
  // Empties the old place, so the last check also shows that restore_area writes into the current
  // window and not where the cells came from.
  t.screen.clear();
  // Another position but the same 4 x 2 size, which keeps the saved rows aligned.
  t.screen.set_window(13, 13, 16, 14);
  t.screen.restore_area(saved);
  EXPECT_EQ(t.text(13, 13, 4), "WXYZ");
  EXPECT_EQ(t.text(13, 14, 4), "wxyz");
  EXPECT_EQ(t.attr(16, 14), 0x1F);
  EXPECT_EQ(t.text(3, 3, 4), "    ");
}

TEST(Screen, FlushHandsOverOnlyChangedRowsAndTheCursor) {
  TestScreen t;
  t.screen.flush();
  EXPECT_EQ(t.term.rows_written(), kScreenRows);  // the first flush sends everything
  t.screen.full_screen();
  t.screen.write_text(5, 7, "x", 0x07);
  // The buffer already holds a blank in 0x07 here, since full_screen changes the current attribute
  // but repaints nothing.
  t.screen.write_text(5, 9, " ", 0x07);  // unchanged cell: no row to send
  t.screen.goto_xy(3, 4);
  t.screen.cursor_block();
  t.term.press('k');
  EXPECT_TRUE(t.screen.key_waiting());  // polling for a key flushes first, as reading does
  EXPECT_EQ(t.term.cell(5, 7).ch, 'x');
  EXPECT_EQ(t.screen.read_key(), 'k');
  // Only row 7 was sent after the first flush. The flush inside read_key found no dirty row,
  // because key_waiting had already sent it.
  EXPECT_EQ(t.term.rows_written(), kScreenRows + 1);
  EXPECT_EQ(t.term.cell(5, 7).ch, 'x');
  EXPECT_EQ(t.term.cursor_x(), 3);
  EXPECT_EQ(t.term.cursor_y(), 4);
  EXPECT_EQ(t.term.cursor_shape(), CursorShape::block);
}

TEST(Screen, WriteBlinkingAddsTheBlinkBitOnlyForThatText) {
  TestScreen t;
  t.screen.set_attr(0x1B);
  t.screen.write_blinking("AB");
  t.screen.write("C");
  // 0x1B with the blink bit added gives 0x9B. The plain C that follows shows that the attribute
  // was put back.
  EXPECT_EQ(t.attr(1, 1), 0x9B);
  EXPECT_EQ(t.attr(2, 1), 0x9B);
  EXPECT_EQ(t.attr(3, 1), 0x1B);
  EXPECT_EQ(t.screen.attr(), 0x1B);
}

}  // namespace
}  // namespace payroll
