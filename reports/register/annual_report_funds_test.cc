/*
 * Runs each kind of fund statement over three in-memory records and compares the printed text with
 * literal lines. SetUp posts the register amounts, print() sends one statement through the fixture
 * and hands back what it collected, and signature() supplies the closing block that the full
 * statements share. The loan and picked-rows tests compare the complete output; the other two look
 * for fragments, so they say nothing of the text outside them.
 */
#include "reports/register/annual_report_funds.h"

#include <gtest/gtest.h>

#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Appended one by one, since the fill constructor of std::string takes a single char and this
// character needs more than one in UTF-8.
std::string rule(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "═";
  return text;
}

// Three records: a ΤΕΑΔΥ member repaying a ΜΤΠΥ loan, a ΤΣΜΕΔΕ member and a deleted record.
struct FundStatementTest : ::testing::Test {
  void SetUp() override {
    EmployeeRecord a = testing::person("ΑΛΦΑ", "ΑΝΝΑ");
    a.set_register_no("12345");
    a.set_pay_grade(5);
    RegisterRecord ra;
    // Together with month 2 this gives the sums the tests expect: item 19 is 10 + 10 = 20.00 and
    // item 35 is 50 + 50 = 100.00.
    post(ra, 1, {{19, 10}, {20, 2}, {21, 3}, {35, 50}});
    post(ra, 2, {{19, 10}, {35, 50}});
    ra.set_amount(3, 35, 999);  // not written
    f.add(a, ra);
    EmployeeRecord c = testing::person("ΒΗΤΑ", "ΒΑΣΩ");
    c.set_register_no("777");
    RegisterRecord rc;
    // The five items add up to 9.00, which the ΤΣΜΕΔΕ row shows as 2.00 and 7.00.
    post(rc, 1, {{25, 4}, {26, 1}, {27, 0.5}, {28, 2}, {29, 1.5}});
    f.add(c, rc);
    EmployeeRecord gone = testing::person("ΓΑΜΑ", "ΔΕΛΤΑ");
    gone.set_list_order(0);
    f.add(gone, RegisterRecord());
  }
  std::string print(FundStatement kind, bool rows_only = false) {
    // A new picker for each print, its count matching the three records added in SetUp.
    AllRecords all(3);
    fund_statement(f.context(), f.sources(), kind, all, rows_only);
    return f.printed();
  }
  std::string signature() {
    // Each text line fills 80 columns with its trailing blanks, for example 54 + 16 + 10 for the
    // date.
    return lines({b(54) + "ΑΘΗΝΑ, 15-1-2011" + b(10), b(55) + "Ο Εκκαθαριστής" + b(11), "", "", "", "", "",
                  b(57) + "ΝΙΚΟΥ ΕΛΕΝΗ" + b(12)}) +
           "\f";
  }
  testing::PrintoutFixture f;
};

TEST_F(FundStatementTest, LoanStatementListsTheBorrowersAndTheirTotal) {
  const std::string expected =
      lines({"ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ", "ΣΧΟΛΕΙΟ", "ΔΟΥ Α ΑΘΗΝΩΝ", "",
             "{W}ΣΥΝΟΛΙΚΗ ΚΡΑΤΗΣΗ ΔΑΝΕΙΟΥ ΜΕΤΟΧΙΚΟΥ ΤΑΜΕΙΟΥ ΕΤΟΥΣ 2010", "{w}", "",
             " ΟΝΟΜΑΤΕΠΩΝΥΜΟ                ΠΟΣΟ ΟΛΟ", " ΕΚΠΑΙΔΕΥΤΙΚΟΥ                ΤΟ ΧΡΟΝΟ", rule(92),
             "│ΑΛΦΑ ΑΝΝΑ" + b(19) + "│  100.00│", rule(92), " Σ Υ Ν Ο Λ Ο" + b(16) + "    100.00"}) +
      signature();
  // Were the unwritten slot 3 added in, the amount would be 1099.00 instead of 100.00.
  EXPECT_EQ(print(FundStatement::mtpy_loan), cp737_to_utf8(expected));
}

TEST_F(FundStatementTest, TeadyRowsOfEveryRecordUnderTheirHeadings) {
  const std::string text = print(FundStatement::teady);
  const std::string rows = cp737_to_utf8(lines({
      rule(92),
      "│12345 │ΑΛΦΑ ΑΝΝΑ" + b(19) + "│ 5│     │   20.00│         │   2.00│    3.00│         │",
      "│777   │ΒΗΤΑ ΒΑΣΩ" + b(19) + "│  │     │        │         │       │        │         │",
      "│      │ΓΑΜΑ ΔΕΛΤΑ" + b(18) + "│  │     │        │         │       │        │         │"}));
  EXPECT_NE(text.find(cp737_to_utf8(lines({"{W}ΣΥΝΟΛΙΚΕΣ ΚΡΑΤΗΣΕΙΣ ΓΙΑ Τ.Ε.Α.Δ.Υ. ΕΤΟΥΣ 2010", "{w}", "",
                                           "ΑΡΙΘΜΟΣ   ΟΝΟΜΑΤΕΠΩΝΥΜΟ              ΜΚ ΧΡΟΝΟ ΤΑΚΤΙΚΕΣ  ΕΚΤΑΚΤΕΣ  ΚΡΑΤΗΣ  ΕΞΑΓΟΡΑ ΕΡΓΟΔΟΤΙΚΗ"}))),
            std::string::npos);
  // Rows and signature are searched for as one string, which proves that no total stands between
  // them.
  EXPECT_NE(text.find(rows + cp737_to_utf8(signature())), std::string::npos);
}

TEST_F(FundStatementTest, TsmedeRowsOfTheMembersOnly) {
  const std::string text = print(FundStatement::tsmede);
  EXPECT_NE(text.find(cp737_to_utf8(lines({"{W}ΣΥΝΟΛΙΚΗ ΚΡΑΤΗΣΗ ΥΠΕΡ ΤΣΜΕΔΕ ΕΤΟΥΣ 2010", "{w}", "", "",
                                           " ΟΝΟΜΑΤΕΠΩΝΥΜΟ                    ΚΥΤ    ΛΟΙΠΕΣ ΚΡΑΤΗΣΕΙΣ", rule(57),
                                           "│ΒΗΤΑ ΒΑΣΩ" + b(19) + "│    2.00│         7.00│"})) +
                          cp737_to_utf8(signature())),
            std::string::npos);
}

// Full equality shows that heading, total and signature are all left out.
TEST_F(FundStatementTest, PickedEmployeesOnPaperGetTheirRowsAlone) {
  EXPECT_EQ(print(FundStatement::mtpy_loan, true), cp737_to_utf8(lines({"│ΑΛΦΑ ΑΝΝΑ" + b(19) + "│  100.00│"})));
}

}  // namespace
}  // namespace payroll
