/*
 * Compares the complete printed text, control characters included, so a misplaced page end or
 * blank line fails. StringOutput collects the output with CR LF after each line and a form feed
 * for each page end.
 */
#include "exports/bank_file_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace payroll {
namespace {

std::vector<std::string> numbered_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

std::string printed(const std::vector<std::string>& lines, bool kenhgram, bool double_spaced) {
  StringOutput out;
  print_as_bank_list(lines, out, kenhgram, double_spaced);
  return out.text();
}

std::string lines_text(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}

TEST(PrintAsBankList, PageEndAndAnEmptyLineAfterEvery60Lines) {
  EXPECT_EQ(printed(numbered_lines(61), false, false),
            lines_text(1, 60) + "\f\r\n" + lines_text(61, 61));
  EXPECT_EQ(printed(numbered_lines(2), true, false), "\r\n" + lines_text(1, 2));
  EXPECT_EQ(printed({}, false, false), "");
}

TEST(PrintAsBankList, DoubleSpacingFromTheFifthLineOfEachPage) {
  // Page 1: lines 1-4 single, then line + empty line from position 5; line 32 lands on
  // position 59 and its empty line fills the page.
  std::string page1 = lines_text(1, 4);
  // 4 single lines and 28 pairs make exactly 60.
  for (int i = 5; i <= 32; ++i) page1 += "L" + std::to_string(i) + "\r\n\r\n";
  const std::string page2 = lines_text(33, 36) + "L37\r\n\r\n";
  EXPECT_EQ(printed(numbered_lines(37), false, true), page1 + "\f\r\n" + page2);
}

TEST(PrintPlainFile, EmptyLinesBecomePageEnds) {
  StringOutput out;
  // Two empty lines at the end give two page ends; they are not merged.
  print_plain_file({"A", "", "B", "", ""}, out);
  EXPECT_EQ(out.text(), "A\r\n\fB\r\n\f\f");
}

}  // namespace
}  // namespace payroll
