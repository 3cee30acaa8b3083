#include "pdf/printout_pages.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

using Runs = std::vector<PrintedRun>;

constexpr double kCondensed = 10.0 / 17.0;

// The lines of a printout of one page, written with the sequences of the model "PDF"
// (Epson Mode's: bold ESC E / ESC F, underline ESC - 1 / ESC - 0, condensed 0F, normal 12,
// wide 0E to the end of the line, pitch 12 ESC M).
std::vector<Runs> one_page(std::string_view bytes) {
  const std::vector<PrintedPage> pages = printout_pages(bytes, printer_sequences(PrinterModel::pdf));
  if (pages.size() != 1) ADD_FAILURE() << pages.size() << " pages";
  std::vector<Runs> lines;
  if (!pages.empty())
    for (const PrintedLine& l : pages[0].lines) lines.push_back(l.runs);
  return lines;
}

TEST(PrintoutPages, StylesMakeRunsAtTheirColumns) {
  struct Case {
    std::string bytes;
    std::vector<Runs> expected;
  };
  const std::string u_on = "\x1B-" + std::string(1, '\x01'), u_off = "\x1B-" + std::string(1, '\0');
  const Case cases[] = {
      {"AB\x1B" "EC\x1B" "FD\r\n", {{{"AB", 0, 1}, {"C", 2, 1, true}, {"D", 3, 1}}}},
      // Condensed lasts over the line end until the normal pitch.
      {"\x0FXY\r\nZ\x12W\r\n", {{{"XY", 0, kCondensed}}, {{"Z", 0, kCondensed}, {"W", kCondensed, 1}}}},
      // Wide print ends with its line; with condensed it is twice the condensed width.
      {"A\x0E" "BC\r\nD", {{{"A", 0, 1}, {"BC", 1, 2}}, {{"D", 0, 1}}}},
      {"\x0F\x0E" "A", {{{"A", 0, 2 * kCondensed}}}},
      {"\x1BMAB", {{{"AB", 0, 10.0 / 12.0}}}},
      {u_on + "  x" + u_off + "y", {{{"  x", 0, 1, false, true}, {"y", 3, 1}}}},
      // A bell is not printed and does not break the run; a page length is a control.
      {"A\x07" "B\x1B" "C\x16" "C", {{{"AB", 0, 1}, {"C", 2, 1}}}},
      // A carriage return alone prints over the line's start.
      {"ABC\rX", {{{"ABC", 0, 1}, {"X", 0, 1}}}},
      // Empty lines at the top of a page stay; after the last text they go.
      {"\r\n\r\nA\r\n\r\n", {{}, {}, {{"A", 0, 1}}}},
      {std::string("ΠΟΣΟ 12.50"_cp), {{{std::string("ΠΟΣΟ 12.50"_cp), 0, 1}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(one_page(c.bytes), c.expected) << c.bytes;
}

TEST(PrintoutPages, FormFeedsEndPagesAndAPageWithoutTextIsNone) {
  const auto pages = printout_pages("\fA\r\n\f\fB\r\n\x0F\f\r\n\f", printer_sequences(PrinterModel::pdf));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines[0].runs, (Runs{{"A", 0, 1}}));
  ASSERT_EQ(pages[1].lines.size(), 1u);
  EXPECT_EQ(pages[1].lines[0].runs, (Runs{{"B", 0, 1}}));
  EXPECT_TRUE(printout_pages("\f\r\n\f", printer_sequences(PrinterModel::pdf)).empty());
}

// Another model's sequences are read the same way: HP Laser's bold and its wide print,
// which lasts to its own "off".
TEST(PrintoutPages, TheSequencesOfTheModelInUse) {
  const PrinterSequences hp = printer_sequences(PrinterModel::hp_laser);
  const auto pages = printout_pages(hp.bold_on + "A" + hp.bold_off + hp.wide_on + "BC" + hp.wide_off + "D", hp);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lines[0].runs, (Runs{{"A", 0, 1, true}, {"BC", 1, 2}, {"D", 5, 1}}));
  EXPECT_DOUBLE_EQ(pages[0].lines[0].end(), 6);
}

// Given a byte at a time, a sequence cut between pieces is still one sequence.
TEST(PrintoutPages, ASequenceCutBetweenPiecesIsStillRead) {
  const PrinterSequences hp = printer_sequences(PrinterModel::hp_laser);
  const std::string bytes = hp.bold_on + "A" + hp.bold_off + hp.wide_on + "BC" + hp.wide_off + "D\fE";
  std::vector<PrintedPage> pages;
  PrintoutPageReader reader(hp, [&](const PrintedPage& page) { pages.push_back(page); });
  for (const char& c : bytes) reader.read(std::string_view(&c, 1));
  reader.end();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines[0].runs, (Runs{{"A", 0, 1, true}, {"BC", 1, 2}, {"D", 5, 1}}));
  EXPECT_EQ(pages[1].lines[0].runs, (Runs{{"E", 0, 1}}));
}

}  // namespace
}  // namespace payroll
