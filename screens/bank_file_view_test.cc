#include "screens/bank_file_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

/// The characters of a laid-out line, emphasised ones in brackets.
std::string shown(const ViewLine& line) {
  if (line.page_end) return "<page end>";
  std::string text;
  bool in = false;
  for (const ViewCell& c : line.cells) {
    if (c.emphasised != in) text += c.emphasised ? "[" : "]";
    in = c.emphasised;
    text += c.ch;
  }
  if (in) text += "]";
  return text;
}

std::vector<std::string> shown(std::string_view bytes, PrinterModel model = PrinterModel::epson) {
  std::vector<std::string> lines;
  for (const ViewLine& l : lay_out_file(bytes, printer_sequences(model))) lines.push_back(shown(l));
  return lines;
}

TEST(LayOutFile, ControlStringsOfTheModelAreRecognisedAndNotShown) {
  using Lines = std::vector<std::string>;
  // Epson: condensed 0F, normal 12, wide on 0E, bold ESC E / ESC F, underline ESC - 1 / 0.
  EXPECT_EQ(shown("\x0F" "AB\x12" "C\r\n"), (Lines{"ABC"}));
  EXPECT_EQ(shown("A\x1B" "EBC\x1B" "FD\r\n"), (Lines{"A[BC]D"}));
  // (a view with its length, for the 00 byte)
  EXPECT_EQ(shown(std::string_view("A\x1B-\x01" "B\r\nC\x1B-\x00" "D\r\n", 14)),
            (Lines{"A[B]", "[C]D"}));
  EXPECT_EQ(shown("\x0E" "AB\r\nCD\r\n"), (Lines{"A B ", "CD"}));  // wide to the end of the line
  // HP Laser: wide on ESC "(s14v5h", wide off ESC "(s12v10h", bold on ESC "(s3B".
  EXPECT_EQ(shown("\x1B(s14v5hAB\x1B(s12v10hC\x1B(s3BD\r\n", PrinterModel::hp_laser),
            (Lines{"A B C[D]"}));
}

TEST(LayOutFile, FormFeedsLineEndsAndTheEndOfText) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(shown("A\r\n\fB\r\n"), (Lines{"A", "<page end>", "B"}));
  EXPECT_EQ(shown("A\r\n\f\r\nB\r\n"), (Lines{"A", "<page end>", "B"}));
  EXPECT_EQ(shown("A\fB"), (Lines{"A", "<page end>", "B"}));
  EXPECT_EQ(shown("A\n\nB\x1A" "C\r\n"), (Lines{"A", "", "B"}));
  EXPECT_EQ(shown(""), (Lines{}));
  // The Windows model has no control strings: an escape byte stays a character.
  EXPECT_EQ(shown("\x1B" "EA", PrinterModel::windows), (Lines{"\x1B" "EA"}));
}

class FileView : public ::testing::Test {
 protected:
  void view(std::string_view bytes) {
    view_file(t_.screen, "SCH1.el3", lay_out_file(bytes, printer_sequences(PrinterModel::epson)));
  }
  /// Views until the scripted keys run out, leaving the screen as the view drew it.
  void view_until_out_of_keys(std::string_view bytes) { EXPECT_THROW(view(bytes), OutOfKeys); }
  static std::string numbered_lines(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    return bytes;
  }
  TestScreen t_;
};

TEST_F(FileView, NextColumnsShowTheEndOfALongLineWithItsEmphasisAndFormFeedsAsRules) {
  t_.term.press(keys::kRight);
  view_until_out_of_keys(numbered_lines(4) + std::string(85, 'x') + "\x1B" "EBOLD\x1B" "F\r\n\f");
  EXPECT_EQ(t_.text(1, 1, 40), " SCH1.el3   Γραμμή : 1 / 6   Στήλες : 81");
  EXPECT_EQ(t_.text(1, 2, 10), std::string(10, ' '));
  EXPECT_EQ(t_.text(1, 6, 10), "xxxxxBOLD ");
  EXPECT_EQ(t_.attr(5, 6), t_.screen.colours().normal);
  EXPECT_EQ(t_.attr(6, 6), t_.screen.colours().title);
  EXPECT_EQ(t_.text(1, 7, 80), [] {
    std::string rule;
    for (int i = 0; i < 80; ++i) rule += "─";
    return rule;
  }());
}

TEST_F(FileView, MovesByLinesAndPagesWithinTheFile) {
  struct Case {
    std::vector<int> keys;
    int top;
  };
  // 30 lines, 23 rows a page: the last page starts at line 8.
  const Case cases[] = {
      {{keys::kDown}, 2},           {{keys::kUp}, 1},
      {{keys::kEnd}, 8},            {{keys::kPgDn, keys::kPgDn}, 8},
      {{keys::kEnd, keys::kPgUp}, 1}, {{keys::kEnd, keys::kUp, keys::kHome}, 1},
      {{keys::kLeft}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    TestScreen t;
    t.term.press(c.keys);
    EXPECT_THROW(view_file(t.screen, "F", lay_out_file(numbered_lines(30), {})), OutOfKeys);
    auto line = [](int n) { return "line " + std::to_string(n) + (n < 10 ? "  " : " "); };
    EXPECT_EQ(t.text(1, 2, 8), line(c.top));
    EXPECT_EQ(t.text(1, 24, 8), line(c.top + 22));
  }
}

TEST_F(FileView, EscLeavesWithTheScreenPutBack) {
  t_.screen.write_text(1, 5, "BEFORE", 0x1E);
  t_.term.press(keys::kEsc);
  view(numbered_lines(3));
  EXPECT_EQ(t_.text(1, 5, 6), "BEFORE");
  EXPECT_EQ(t_.attr(1, 5), 0x1E);
  EXPECT_EQ(t_.term.keys_left(), 0u);
}

TEST_F(FileView, AnEmptyFileSaysSo) {
  view_until_out_of_keys("");
  bool found = false;
  for (int row = 1; row <= 25; ++row)
    found = found || t_.term.row_text(row).find("Το αρχείο είναι ΑΔΕΙΟ") != std::string::npos;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace payroll
