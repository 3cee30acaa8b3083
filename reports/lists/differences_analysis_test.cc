/*
 * Prints one piece with hand-set amounts and compares the page line by line: the headings in full,
 * then chosen item lines for widths, blanks, signs and empty lines. Nothing here tests how
 * differences are calculated.
 */
#include "reports/lists/differences_analysis.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/base/text.h"
#include "core/calc/dated_rules.h"
#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

std::string cp(std::string_view utf8) { return utf8_to_cp737(utf8); }

// Splits at each "\r\n"; a text with n line ends gives n + 1 entries. The last entry matters here
// because the page end has no line end after it.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  lines.push_back(text.substr(at));  // what follows the last line end
  return lines;
}

// April 2009 with Easter in it: grade 17 entitled against 18 received, 40.00 a month more.
TEST(DifferencesAnalysis, PrinterFormOfOnePiece) {
  StringOutput out;
  const ListPaper paper = list_paper(false, PrinterModel::hp_laser, false);
  const ListHeader header = testing::fixture_header();
  const PayItemsCatalogue catalogue = permpay_catalogue({});
  const ListContext ctx{out, paper, header, catalogue};
  EmployeeRecord entitled = testing::fixture_employee(1, "ΑΛΦΑ", "ΒΗΤΑ", "1", 17, "ΠΕ70", "");
  entitled.set_family_allowance(50);
  EmployeeRecord received = entitled;
  received.set_pay_grade(18);
  received.set_family_allowance(40);
  // The columns are filled by hand and need to agree only with the lines expected below; 1025 -
  // 985 = 40, and for 30 days the amount is the same 40. Items not set are expected to print as
  // blanks.
  PieceVectors v;
  v.entitled[0] = 1025;
  v.received[0] = 985;
  v.difference[0] = 40;
  v.amount[0] = 40;
  v.bonus_share[0] = 20;
  v.received[3] = 10;  // a personal difference no longer paid: a negative difference
  v.difference[3] = -10;
  v.amount[3] = -10;
  // The bonus code "1" makes the bonus column appear, under the heading ΠΑΣΧΑ.
  differences_analysis(ctx, entitled, received, {on(1, 4, 2009), on(30, 4, 2009), 30, "1"},
                       difference_columns(v));

  const PrinterSequences& s = paper.sequences;
  // These are the 16 lines before the first item. The name's 9 characters leave 71 blanks of the
  // 80, 35 before it and the odd one after.
  const std::vector<std::string> want = {
      cp("ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ"),
      cp("ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ"),
      cp("ΔΗΜ. ΣΧΟΛΕΙΟ ΑΡΤΑΣ"),
      "",
      std::string(22, ' ') + s.wide_on + cp("ΑΝΑΛΥΣΗ ΔΙΑΦΟΡΩΝ") + s.wide_off,
      "",
      "",
      std::string(35, ' ') + cp("ΑΛΦΑ ΒΗΤΑ") + std::string(36, ' '),
      "",
      std::string(20, ' ') + cp("Από 01/04/2009 μέχρι 30/04/2009 μέρες 30"),
      "",
      cp("               Μ.Κλιμάκιο    Χρονοεπίδομα        Οικ. Βάρη"),
      cp("Δικαιούται         17") + std::string(12, ' ') + " 0%" + std::string(10, ' ') +
          cp("  50.00 Ευρώ"),
      cp("Πήρε               18") + std::string(12, ' ') + " 0%" + std::string(10, ' ') +
          cp("  40.00 Ευρώ"),
      s.underline_on,
      cp("ΑΠΟΛΑΒΕΣ             ΚΩΔΙΚΟΣ  ΔΙΚΑΙΟΥΤΑΙ    ΠΗΡΕ    ΔΙΑΦΟΡΑ     ΠΟΣΟ    ΠΑΣΧΑ") +
          s.underline_off,
  };
  const std::vector<std::string> got = lines_of(out.text());
  // 16 headings, 40 items, 2 empty lines and the form feed make 59. It is an ASSERT because the
  // checks below index into the lines.
  ASSERT_EQ(got.size(), want.size() + 40 + 2 + 1);  // items 0..40 but 15, two empty lines, FF
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(cp737_to_utf8(got[i]), cp737_to_utf8(want[i])) << "line " << i + 1;
  const std::string name0(catalogue.item_name(0));
  // Items start at entry 16, so item k is at 16 + k as long as k is below 14, where the first
  // empty line comes in.
  EXPECT_EQ(got[16], pad(name0, 20, 'L') + "0211   " + "    1025.00" + "    985.00" + "     40.00" +
                         "     40.00" + "    20.00");
  // Zero amounts are left blank as in every table; a negative one is printed.
  EXPECT_EQ(got[17], pad(catalogue.item_name(1), 20, 'L') + "0213   " + std::string(50, ' '));
  // Only the entitled amount (11 wide) and the bonus share (9 wide) are zero, so just these two
  // are blank.
  EXPECT_EQ(got[19], pad(catalogue.item_name(3), 20, 'L') + "0216   " + std::string(11, ' ') +
                         "     10.00" + "    -10.00" + "    -10.00" + std::string(9, ' '));
  EXPECT_EQ(got[16 + 14], "");  // an empty line before item 14
  EXPECT_EQ(got[16 + 14 + 1].substr(0, 20), pad(catalogue.item_name(14), 20, 'L'));
  // Item 14 is at entry 31. The empty line before it and the missing item 15 cancel out, so entry
  // 32 is the empty line and item 16 follows at 33.
  EXPECT_EQ(got[16 + 16], "");  // item 15 left out, an empty line before item 16
  EXPECT_EQ(got.back(), "\f");
}

}  // namespace
}  // namespace payroll
