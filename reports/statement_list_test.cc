/*
 * Runs print_statement over employees held in memory and compares the text that StringOutput
 * collects, where a line ends in CR LF and a page in a form feed. Expected Greek text is written
 * in UTF-8 and turned into CP737, one byte a character, so that widths can be counted in bytes.
 * Some checks compare the whole output; others pick out the numbered lines with employee_lines or
 * count the form feeds.
 */
#include "reports/statement_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/cp737.h"
#include "reports/statement_testing.h"

namespace payroll {
namespace {

using testing::MemoryServices;
using testing::statement_employee;

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string line(std::string_view utf8) { return cp(utf8) + "\r\n"; }

EmployeeRecord with_difference(std::string_view surname, std::string_view first, double amount) {
  EmployeeRecord r = statement_employee(surname, first);
  r.set_personal_difference(amount);
  return r;
}

// Still UTF-8: the caller converts it. `rest` fills the value heading up to its 28 columns, so the
// 4 letters of "ΕΥΡΩ" take 24.
std::string column_heading(std::string_view heading_utf8, int rest) {
  return " α/α   ΟΝΟΜΑΤΕΠΩΝΥΜΟ           ΥΠΗΡΕΣΙΑ" + sp(11) + std::string(heading_utf8) + sp(rest);
}

// An amount of 0 does not meet this criterion, so ΚΑΝΕΝΑΣ gets neither a line nor a number, and
// the total is 12.50 + 100.00 = 112.50.
TEST(StatementList, PersonalDifferenceOverAllServicesWithServiceTitlesAndTotal) {
  EmployeeRecord deleted = with_difference("ΔΙΑΓΡΑΜΜΕΝΟΣ", "ΚΩΣΤΑΣ", 50);
  // A list order of 0 is what makes the record count as deleted.
  deleted.set_list_order(0);
  MemoryServices services;
  services.services = {
      {cp("ΣΧΟΛΕΙΟ Α"), std::vector{with_difference("ΠΑΠΑΣ", "ΝΙΚΟΣ", 12.5),
                                     with_difference("ΚΑΝΕΝΑΣ", "ΚΑΠΟΙΟΣ", 0)}},
      {cp("ΣΧΟΛΕΙΟ Β"), std::nullopt},  // no employee file: skipped
      {cp("ΣΧΟΛΕΙΟ Γ"), std::vector{deleted, with_difference("ΖΗΤΑ", "ΕΛΕΝΗ", 100)}},
  };
  StringOutput out;
  StatementChoices c;
  c.criterion = 4;
  print_statement(c, services, out, {});
  const std::string expected =
      "\r\n\r\n" + line(sp(17) + "Κ Α Τ Α Σ Τ Α Σ Η   Ε Κ Π Α Ι Δ Ε Υ Τ Ι Κ Ω Ν" + sp(18)) +
      line(sp(26) + "που έχουν προσωπική Διαφορά" + sp(27)) + "\r\n\r\n" +
      line(column_heading("ΕΥΡΩ", 24)) + line(std::string(80, '-')) +
      line("   1  ΠΑΠΑΣ ΝΙΚΟΣ" + sp(11) + " ΣΧΟΛΕΙΟ Α" + sp(11) + sp(22) + "  12.50") +
      line("   2  ΖΗΤΑ ΕΛΕΝΗ" + sp(12) + " ΣΧΟΛΕΙΟ Γ" + sp(11) + sp(22) + " 100.00") +
      line(sp(72) + "--------") + line("       Σ Υ Ν Ο Λ Ο " + sp(50) + "    112.50") + "\f";
  EXPECT_EQ(out.text(), expected);

  c.deleted = true;  // now the deleted employee counts as well
  StringOutput with_deleted;
  print_statement(c, services, with_deleted, {});
  // Read before ΖΗΤΑ, the deleted employee takes number 2, and the extra 50 brings the total to
  // 162.50.
  EXPECT_NE(with_deleted.text().find(cp("   2  ΔΙΑΓΡΑΜΜΕΝΟΣ ΚΩΣΤΑΣ")), std::string::npos);
  EXPECT_NE(with_deleted.text().find(cp("    162.50")), std::string::npos);
}

std::vector<std::string> employee_lines(const std::string& text);

// A loan code of 10 characters in its 9 columns, on the printer and on the screen: the texts
// are cut to their columns and no line passes the 80 columns of the page.
TEST(StatementList, TextsAreCutToTheirColumns) {
  // Surname, blank and first name come to 32 characters for a column of at most 23, and the
  // service title below to 33 for one of at most 25, so both must be cut as well.
  EmployeeRecord r = statement_employee("ΑΝΑΣΤΑΣΟΠΟΥΛΟΥ-ΠΑΠΑΔ", "ΚΩΝΣΤΑΝΤΙΝΑ");
  r.set_loan(LoanSlot::postal_consumer, {50, {30, 6, 2027}, "ABCDEFGHIJ"});
  MemoryServices services;
  services.services = {{cp("ΕΙΔΙΚΟ ΔΗΜΟΤΙΚΟ ΣΧΟΛΕΙΟ ΚΑΡΔΙΤΣΑΣ"), std::vector{r}}};
  StatementChoices c;
  c.criterion = 15;
  for (bool printer : {true, false}) {
    c.printer = printer;
    StringOutput out;
    print_statement(c, services, out, {});
    const std::vector<std::string> lines = employee_lines(out.text());
    ASSERT_EQ(lines.size(), 1u);
    // Columns of 9, 13 and 7: the J is dropped, the date of 10 characters has three blanks before
    // it and the amount two.
    EXPECT_EQ(lines[0].substr(lines[0].size() - 29), cp("ABCDEFGHI   30/06/2027  50.00"));
    // `end` is set by the loop's own test. Text after the last line end, such as the printer's
    // closing form feed, is not measured.
    for (std::size_t at = 0, end; (end = out.text().find("\r\n", at)) != std::string::npos;
         at = end + 2)
      EXPECT_LE(end - at, 80u) << cp737_to_utf8(out.text().substr(at, end - at));
  }
}

// The employee lines of a printed statement, in order.
std::vector<std::string> employee_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
    std::string l = text.substr(from, end - from);
    // The running number is right-aligned in 4, so its last digit stands at index 3, where the
    // column heading has a letter, the rule a dash and the total line a blank.
    if (l.size() > 4 && l[3] >= '0' && l[3] <= '9') lines.push_back(l);
  }
  return lines;
}

// The reading order is ΒΗΤΑ ΑΝΝΑ (ΠΕ70), ΒΗΤΑ ΑΛΚΗ, ΒΗΤΑ ΑΝΝΑ (ΠΕ11), ΑΛΦΑ ΩΜΕΓΑ. The two equal
// names sit in different services, so branch and service title tell them apart.
TEST(StatementList, AlphabeticalPutsAnEqualNameBeforeTheOneReadEarlier) {
  EmployeeRecord first = statement_employee("ΒΗΤΑ", "ΑΝΝΑ");
  first.set_branch(cp("ΠΕ70"));
  EmployeeRecord second = statement_employee("ΒΗΤΑ", "ΑΝΝΑ");
  second.set_branch(cp("ΠΕ11"));
  MemoryServices services;
  services.services = {{cp("ΣΧΟΛΕΙΟ Α"), std::vector{first, statement_employee("ΒΗΤΑ", "ΑΛΚΗ")}},
                       {cp("ΣΧΟΛΕΙΟ Β"), std::vector{second, statement_employee("ΑΛΦΑ", "ΩΜΕΓΑ")}}};
  StatementChoices c;
  c.criterion = 0;
  c.typed = cp("ΟΛΑ");
  c.alphabetical = true;
  std::vector<std::string> read;
  StringOutput out;
  print_statement(c, services, out,
                  {[&](std::string_view title) { read.emplace_back(title); }, {}});
  // Each service is announced once, in list order, although the sorted lines mix the two.
  EXPECT_EQ(read, (std::vector{cp("ΣΧΟΛΕΙΟ Α"), cp("ΣΧΟΛΕΙΟ Β")}));
  const std::vector<std::string> lines = employee_lines(out.text());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 16), cp("   1  ΑΛΦΑ ΩΜΕΓΑ"));
  EXPECT_EQ(lines[1].substr(0, 15), cp("   2  ΒΗΤΑ ΑΛΚΗ"));
  // Branch in value 2: 9 blanks of value 1, then right-aligned in 13.
  EXPECT_EQ(lines[2], cp("   3  ΒΗΤΑ ΑΝΝΑ") + sp(13) + cp(" ΣΧΟΛΕΙΟ Β") + sp(11) + sp(9) + sp(9) +
                          cp("ΠΕ11") + sp(7));
  EXPECT_EQ(lines[3].substr(0, 38), cp("   4  ΒΗΤΑ ΑΝΝΑ") + sp(13) + cp(" ΣΧΟΛΕΙΟ Α"));
  // No amounts: no total, only the page end.
  EXPECT_EQ(out.text().substr(out.text().size() - 3), "\r\n\f");
  EXPECT_EQ(std::count(out.text().begin(), out.text().end(), '\f'), 1);
}

// 56 lines need two pages: one form feed comes before the second heading, the other from finish.
TEST(StatementList, PrinterStartsANewPageAfter55Lines) {
  EmployeeRecord r = statement_employee("ΤΕΑΧ", "ΜΕΛΟΣ");
  r.set_teach_member(true);
  MemoryServices services;
  services.services = {{cp("ΣΧΟΛΕΙΟ"), std::vector<EmployeeRecord>(56, r)}};
  StatementChoices c;
  c.criterion = 11;
  StringOutput out;
  print_statement(c, services, out, {});
  const std::string& t = out.text();
  EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 2);
  const std::size_t page_end = t.find('\f');
  EXPECT_LT(t.find(cp("  55  ΤΕΑΧ")), page_end);
  EXPECT_EQ(t.substr(page_end, 5), "\f\r\n\r\n");  // the second heading opens the page
  EXPECT_GT(t.find(cp("  56  ΤΕΑΧ")), page_end);
  EXPECT_EQ(t.find(cp("Σ Υ Ν Ο Λ Ο")), std::string::npos);
}

TEST(StatementList, ScreenPagesOf20LinesUntilEsc) {
  MemoryServices services;
  services.services = {{cp("ΣΧΟΛΕΙΟ Α"),
                        std::vector<EmployeeRecord>(45, with_difference("ΑΛΦΑ", "ΜΑΡΙΑ", 7))}};
  StatementChoices c;
  c.criterion = 4;
  c.printer = false;
  int waits = 0;
  StringOutput out;
  print_statement(c, services, out, {{}, [&] { return ++waits < 2; }});
  EXPECT_EQ(waits, 2);
  const std::string& t = out.text();
  const std::string heading =
      cp(column_heading("ΕΥΡΩ", 24)) + "\r\n" + std::string(80, '-') + "\r\n";
  EXPECT_EQ(t.substr(0, 1 + heading.size()), "\f" + heading);
  EXPECT_NE(t.find(cp("   1 ΑΛΦΑ ΜΑΡΙΑ") + sp(10) + cp(" ΣΧΟΛΕΙΟ Α") + sp(15) + sp(22) +
                   "   7.00\r\n"),
            std::string::npos);
  EXPECT_NE(t.find("  40 "), std::string::npos);
  EXPECT_EQ(t.find("  41 "), std::string::npos);  // Esc at the third page
  // Each screen page starts with a form feed, the first one too, and nothing is written after the
  // stop.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 2);
  EXPECT_EQ(t.find(cp("Σ Υ Ν Ο Λ Ο")), std::string::npos);  // the total is the printer's
}

}  // namespace
}  // namespace payroll
