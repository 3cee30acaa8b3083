/*
 * Compares the written records byte for byte with text put together by hand, so a shifted field, a
 * wrong pad character or an unconverted letter shows up. StringOutput collects the lines in
 * memory, each with its CR LF. The tests cover the typed year, the three heading records, a full
 * employee record, and one whose texts do not fit their fields.
 */
#include "exports/tax_fmy_file.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// Separate helpers keep the expected text independent of the padding code under test.
std::string blanks_of(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string zeros_of(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

TEST(FmyFile, YearAsTyped) {
  // Both edges of the two short ranges are here (0 and 60, 61 and 100), and 2011 stands for a year
  // typed in full.
  const std::pair<int, int> cases[] = {{9, 2009}, {95, 1995}, {0, 2000}, {60, 2060},
                                       {61, 1961}, {100, 2000}, {2011, 2011}};
  for (const auto& [typed, year] : cases) EXPECT_EQ(fmy_year(typed), year) << typed;
}

TEST(FmyFile, HeaderEmployerAndTotalsRecords) {
  StringOutput out;
  write_fmy_heading(out, {5, 2, 2010}, 2009, "ΣΧΟΛΕΙΟ Α"_cp);
  const std::string title = "\xD3\xD7\xCF\xCB\xC5\xC9\xCF \xC1";  // ΣΧΟΛΕΙΟ Α in Windows-1253
  // The title is 9 bytes long and needs 21 blanks to fill its 30; the 47 blanks are the
  // neighbouring fields of 16 and 31.
  EXPECT_EQ(out.text(),
            "0JL10    201002052009" + blanks_of(149) + "\r\n" +
            "12009" + title + blanks_of(21) + zeros_of(10) + blanks_of(47) + zeros_of(5) + blanks_of(73) + "\r\n" +
            "2" + zeros_of(124) + blanks_of(45) + "\r\n");
}

TEST(FmyFile, EmployeeRecord) {
  const TaxEmployee e{"123456789", std::string("ΠΑΠΑΣ"_cp), std::string("ΝΙΚΟΣ"_cp),
                      std::string("ΓΕΩΡΓΙΟΣ"_cp), "", 18, 365};
  StringOutput out;
  // The braces fill TaxFigures in order: gross, deductions, net, tax withheld, tax due. 12345.67
  // becomes 1234567 cents, then 0001234567 in width 10.
  write_fmy_employee(out, e, {12345.67, 2345.60, 10000.07, 985.00, 1000.00});
  const std::string expected = std::string("3123456789 ") +
                               "\xD0\xC1\xD0\xC1\xD3" + blanks_of(13) +  // ΠΑΠΑΣ
                               "\xCD\xC9\xCA\xCF\xD3" + blanks_of(4) +   // ΝΙΚΟΣ
                               "\xC3\xC5\xD9" +                          // ΓΕΩ of ΓΕΩΡΓΙΟΣ
                               blanks_of(36) + "10" + "0001234567" + zeros_of(15) + "000234560" +
                               "0001000007" + "000098500" + "000100000" + "      365" + zeros_of(16) +
                               blanks_of(4) + "\r\n";
  EXPECT_EQ(out.text(), expected);
  EXPECT_EQ(out.text().size(), 170u + 2);
}

TEST(FmyFile, LongTextsAreCutShortTaxIdsRightAligned) {
  // The surname has 20 letters for 18 places and the first name 12 for 9, so both lose their ends;
  // the father's name has 2 for 3 and gains a blank.
  const TaxEmployee e{"12345", std::string("ΧΑΤΖΗΠΑΠΑΔΟΠΟΥΛΟΥΔΗΣ"_cp), std::string("ΚΩΝΣΤΑΝΤΙΝΟΣ"_cp),
                      std::string("ΑΘ"_cp), "", 18, 108};
  StringOutput out;
  write_fmy_employee(out, e, {});
  const std::string& t = out.text();
  ASSERT_EQ(t.size(), 172u);
  // The offsets are running sums of the widths: 1 + 9 + 1 = 11 starts the surname, + 18 = 29 the
  // first name, + 9 = 38 the father's name, + 3 + 36 = 77 the "10".
  EXPECT_EQ(t.substr(0, 11), "3    12345 ");
  // ΧΑΤΖΗΠΑΠΑΔΟΠΟΥΛΟΥΔ (18), ΚΩΝΣΤΑΝΤΙ (9), ΑΘ and a blank (3)
  EXPECT_EQ(t.substr(11, 18), "\xD7\xC1\xD4\xC6\xC7\xD0\xC1\xD0\xC1\xC4\xCF\xD0\xCF\xD5\xCB\xCF\xD5\xC4");
  EXPECT_EQ(t.substr(29, 9), "\xCA\xD9\xCD\xD3\xD4\xC1\xCD\xD4\xC9");
  EXPECT_EQ(t.substr(38, 3), "\xC1\xC8 ");
  // every amount field of an empty year is zeros; the days are those given
  EXPECT_EQ(t.substr(77, 2 + 10 + 15 + 9 + 10 + 9 + 9), "10" + zeros_of(62));
  // 77 + 2 + 62 = 141 is where the six blanks and three digits of the days begin.
  EXPECT_EQ(t.substr(141, 9), "      108");
}

}  // namespace
}  // namespace payroll
