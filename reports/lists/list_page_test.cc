/*
 * Checks the printed text of the page header and the employee lines character by character. The
 * tests print through a Page's context into a captured output and compare slices of it with
 * literals converted to cp737. A character is one byte after that conversion, so every offset and
 * size here counts printed columns. The layout test alone prints nothing and checks the computed
 * column positions directly.
 */
#include "reports/lists/list_page.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/base/cp737.h"
#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

// ctx is built from the members above it, so it stays declared last. Tests change paper and header
// after construction and expect ctx to see the change: it refers to the members of this very Page.
struct Page {
  StringOutput out;
  ListPaper paper = list_paper(false, PrinterModel::windows, false);
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue = permpay_catalogue({});
  ListContext ctx{out, paper, header, catalogue};

  std::vector<std::string> lines() {
    std::vector<std::string> result;
    const std::string& t = out.text();
    // An empty line gives an empty string, and text after the last CR LF is not returned.
    for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2)
      result.push_back(t.substr(at, end - at));  // cp737: a byte a character
    return result;
  }
};

TEST(ListPage, SecondAndThirdLinesOfTheIdentityColumn) {
  // Within the 19 characters of the column the grade ends at character 10, so 5, 18 and 255 grow
  // to the left. The branch is cut to four characters, and the last field ends at character 19.
  const struct { std::uint8_t grade; const char* branch; const char* line2; const char* line3; } cases[] = {
      {5, "ΠΕ70/4", "│R1       5         │", "│ΠΕ70          12345│"},
      {18, "ΔΕ1", "│R1      18         │", "│ΔΕ1           12345│"},
      {0, "ΠΕ2", "│R1                 │", "│ΠΕ2           12345│"},
      {255, "ΤΕ0123", "│R1     255         │", "│ΤΕ01          12345│"},  // a typed -1
  };
  for (const auto& c : cases) {
    Page p;
    EmployeeRecord r = testing::fixture_employee(1, "Α", "Β", "R1", c.grade, c.branch, "12345");
    employee_lines(p.ctx, 7, r, ResultsVector(), 0);
    const auto lines = p.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 21), utf8_to_cp737("│7  Α Β             │"));
    EXPECT_EQ(lines[1].substr(0, 21), utf8_to_cp737(c.line2)) << int(c.grade);
    EXPECT_EQ(lines[2].substr(0, 21), utf8_to_cp737(c.line3)) << c.branch;
  }
}

TEST(ListPage, LongNamesAreCutAndWideAmountsPushTheLineRight) {
  Page p;
  // The three-digit number leaves 19 - 3 = 16 characters for the name, so the surname loses its
  // last letter and the first name disappears.
  EmployeeRecord r = testing::fixture_employee(1, "ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ", "ΑΛΕΞΑΝΔΡΟΣ", "1", 1, "ΠΕ2", "");
  ResultsVector v;
  v[0] = 12345.67;  // wider than the 7 characters of column 2
  v[3] = -5;        // zero or less is blank
  employee_lines(p.ctx, 123, r, v, 2.5);
  const auto lines = p.lines();
  EXPECT_EQ(lines[0].substr(0, 37), utf8_to_cp737("│123ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟ│12345.67│      │"));
  EXPECT_EQ(lines[0].size() - lines[2].size(), 1u);  // one character more than 130
  EXPECT_EQ(lines[1].substr(0, 21), utf8_to_cp737("│1        1      2.5│"));
}

TEST(ListPage, AmountsBeyondTheDigitsOfACentOrNotFiniteAsTheirTextsMakeThem) {
  Page p;
  EmployeeRecord r = testing::fixture_employee(1, "Α", "Β", "R1", 1, "ΠΕ2", "");
  ResultsVector v;
  v[0] = std::numeric_limits<double>::infinity();  // column 2: a row of stars as wide
  v[3] = 1e15;                                      // column 3: 19 characters, not 6
  employee_lines(p.ctx, 1, r, v, 0);
  const auto lines = p.lines();
  ASSERT_EQ(lines.size(), 3u);
  // Three borders, 7 stars and 19 characters of amount make the 29. The amount overflows its 6
  // characters by 13, which is the excess in the line's size below.
  EXPECT_EQ(lines[0].substr(20, 29), utf8_to_cp737("│*******│1000000000000000.00│"));
  EXPECT_EQ(lines[0].size(), 130u + 13);
}

TEST(ListPage, AmountColumnsLaidOutAfterTheIdentityColumn) {
  const int widths[] = {19, 7, 6};
  const AmountLineLayout layout = amount_line_layout(widths);
  // The identity column is left out. Each end is the offset just past its column: 7, then 7 + 1
  // for the border + 6 = 14.
  EXPECT_EQ(layout.blank, utf8_to_cp737("       │      │"));
  EXPECT_EQ(layout.ends, (std::vector<int>{7, 14}));
}

TEST(ListPage, AmountsEndAtTheirColumnsRightEdge) {
  Page p;
  EmployeeRecord r = testing::fixture_employee(1, "Α", "Β", "R1", 1, "ΠΕ2", "");
  ResultsVector v;
  v[1] = 1234.5;    // column 2, second line: 7 characters, the whole column
  v[42] = 0.004;    // column 16, first line: rounds to 0.00, still above zero
  v[44] = 99.999;   // column 16, third line: rounds up to 100.00
  employee_lines(p.ctx, 1, r, v, 0);
  const auto lines = p.lines();
  ASSERT_EQ(lines.size(), 3u);
  const std::string bar = utf8_to_cp737("│");
  EXPECT_EQ(lines[0].substr(122), "   0.00" + bar);
  EXPECT_EQ(lines[1].substr(20, 9), bar + "1234.50" + bar);
  EXPECT_EQ(lines[2].substr(122), " 100.00" + bar);
  EXPECT_EQ(lines[1].size(), 130u);
}

TEST(ListPage, AdministrativeHeaderOnWidePaperWithKenhgram) {
  Page p;
  p.paper = list_paper(true, PrinterModel::windows, true);
  p.header.administrative = true;
  page_header(p.ctx, 12);
  const auto lines = p.lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  // The 17 characters of the heading and 33 blanks fill 50 columns, so the middle part starts at
  // offset 50, as on the page number's line.
  EXPECT_EQ(lines[2], utf8_to_cp737("ΚΕΝΤΡΙΚΗ ΥΠΗΡΕΣΙΑ") + std::string(33, ' ') + "     >>   110" +
                          std::string(40, ' ') + utf8_to_cp737("Εκκ.: ΓΕΩΡΓΙΟΥ-ΠΑΠΑΔΗΜΗΤΡΙΟΥ ΕΛΕ"));
  EXPECT_EQ(lines[3].substr(50, 15), utf8_to_cp737("  Σελίδα   12  "));
  EXPECT_EQ(lines[4], "12345678");
}

// The page number is right-aligned in 3 and never cut: a list of 50,000 employees runs past
// page 999, and the account number moves one column right.
TEST(ListPage, PageNumbersOfFourDigitsAreWrittenInFull) {
  Page p;
  p.paper = list_paper(true, PrinterModel::windows, true);
  for (const auto& [page, printed] : {std::pair{7, "  Σελίδα    7" + std::string(40, ' ') + "Αρ"},
                                      std::pair{1234, "  Σελίδα  1234" + std::string(40, ' ') + "Αρ"}}) {
    // A fresh output for each page, so the search cannot match the page printed before.
    StringOutput out;
    page_header({out, p.paper, p.header, p.catalogue}, page);
    EXPECT_NE(out.text().find(utf8_to_cp737(printed)), std::string::npos) << page;
  }
}

}  // namespace
}  // namespace payroll
