#include "ui/text_list.h"

#include <gtest/gtest.h>

#include "platform/headless_terminal.h"
#include "platform/keys.h"

namespace payroll {
namespace {

struct TextListTest : ::testing::Test {
  HeadlessTerminal terminal;
  Screen screen{terminal};
  TextList list;

  void SetUp() override {
    for (int n = 1; n <= 25; ++n) list.add_line("line " + std::to_string(n));
    screen.set_window(1, 5, 40, 14);  // ten rows
  }
  std::string row(int window_row) { return terminal.row_text(4 + window_row).substr(0, 8); }
};

TEST_F(TextListTest, EndShowsTheLastPartialPageAndPgUpTheOneBefore) {
  terminal.press({keys::kEnd, keys::kEnter});
  list.browse(screen, {keys::kEnter});
  EXPECT_EQ(list.top(), 21);
  EXPECT_EQ(list.current(), 25);
  EXPECT_EQ(row(1), "line 21 ");
  EXPECT_EQ(row(5), "line 25 ");
  EXPECT_EQ(row(6), "        ");
  EXPECT_EQ(terminal.attr(1, 4 + 5), screen.colours().highlight);

  terminal.press({keys::kPgUp, keys::kEnter});
  list.browse(screen, {keys::kEnter});
  EXPECT_EQ(list.top(), 11);
  EXPECT_EQ(list.current(), 20);  // kept on the page shown
  EXPECT_EQ(row(1), "line 11 ");
  EXPECT_EQ(row(10), "line 20 ");
}

TEST_F(TextListTest, UpAndDownScrollAtTheEdgesOfThePage) {
  terminal.press({keys::kDown});
  for (int i = 0; i < 10; ++i) terminal.press(keys::kDown);  // from line 1 to line 12
  terminal.press({keys::kUp, keys::kEnter});
  EXPECT_EQ(list.browse(screen, {keys::kEnter}), keys::kEnter);
  EXPECT_EQ(list.current(), 11);
  EXPECT_EQ(list.top(), 3);
  EXPECT_EQ(row(1), "line 3  ");

  terminal.press({keys::kHome, keys::kUp, keys::kEsc});
  EXPECT_EQ(list.browse(screen, {keys::kEnter}), keys::kEsc);
  EXPECT_EQ(list.current(), 1);
}

TEST_F(TextListTest, EndKeysAreComparedUpperCased) {
  terminal.press({keys::kDown, 'd'});
  EXPECT_EQ(list.browse(screen, {'D'}), 'd');
  EXPECT_EQ(list.current(), 2);
}

TEST_F(TextListTest, ViewNumbersTheLinesAndPagesUntilEsc) {
  terminal.press({keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kEsc});
  list.view(screen);
  EXPECT_EQ(list.top(), 21);  // the third PgDn stays: 21 + 10 is not below 25
  EXPECT_EQ(terminal.row_text(5).substr(0, 10), " 21line 21");
  EXPECT_EQ(terminal.keys_left(), 0u);
}

// A line of 130 characters in the 80 columns of the screen (77 of text after the number):
// Right moves 10 columns at a time while the line reaches beyond the edge, Left back to 0.
TEST(TextList, ViewScrollsRightAndLeftOverLinesWiderThanTheScreen) {
  HeadlessTerminal terminal;
  Screen screen{terminal};
  screen.work_area();
  TextList list;
  std::string wide;
  for (int i = 0; i < 13; ++i) wide += std::string(10, static_cast<char>('a' + i));
  list.add_line(wide);
  list.add_line("short");
  terminal.record_screens();
  terminal.press({keys::kRight, keys::kRight, keys::kRight, keys::kRight, keys::kRight,
                  keys::kRight, keys::kRight, keys::kLeft, keys::kEsc});
  list.view(screen);
  const auto row = [&](std::size_t at, int y) {
    std::string text;
    for (const Cell& c : terminal.screens_at_keys()[at][static_cast<std::size_t>(y - 1)])
      text += static_cast<char>(c.ch);
    return text;
  };
  EXPECT_EQ(row(0, 2), "  1" + wide.substr(0, 77));
  EXPECT_EQ(row(1, 2), "  1" + wide.substr(10, 77));
  EXPECT_EQ(row(1, 3), "  2" + std::string(77, ' '));  // a short line scrolls out of sight
  // From 60 the last column is on the screen: the seventh Right stays there.
  EXPECT_EQ(row(6, 2), "  1" + wide.substr(60) + std::string(7, ' '));
  EXPECT_EQ(row(7, 2), row(6, 2));
  EXPECT_EQ(row(8, 2), "  1" + wide.substr(50, 77));
  EXPECT_EQ(list.left(), 50);
  EXPECT_NE(row(0, 25).find("PgDn / \x1B \x1A     Esc"), std::string::npos) << row(0, 25);
}

TEST(TextList, ViewOfAnEmptyListReturnsAtOnce) {
  HeadlessTerminal terminal;  // no keys: reading one would throw
  Screen screen{terminal};
  TextList list;
  list.view(screen);
  EXPECT_EQ(list.count(), 0);
}

TEST(TextList, KeepsEveryLineOfALongListAndPrintsThemWithAPageEnd) {
  TextList list;
  for (int n = 0; n < 4500; ++n) list.add_line("x");
  list.add_line(std::string(90, 'y'));
  EXPECT_EQ(list.count(), 4501);
  EXPECT_EQ(list.line(4501).size(), 90u);  // kept whole: the view scrolls over it

  TextList small;
  small.add_line("a");
  small.add_line("b");
  StringOutput out;
  small.print(out);
  EXPECT_EQ(out.text(), "a\r\nb\r\n\f");
}

TEST(TextList, NumberedListDrawsLinesAsTheyComeOnTheShownPage) {
  HeadlessTerminal terminal;
  Screen screen{terminal};
  screen.set_window(1, 2, 80, 3);  // two rows
  TextList list(0, true);
  list.add_and_show_line(screen, "first");
  list.add_and_show_line(screen, "second");
  list.add_and_show_line(screen, "third");
  screen.flush();
  EXPECT_EQ(terminal.row_text(2).substr(0, 8), "  1first");
  EXPECT_EQ(terminal.row_text(3).substr(0, 9), "  2second");
  EXPECT_EQ(terminal.row_text(4).substr(0, 8), std::string(8, ' '));
}

}  // namespace
}  // namespace payroll
