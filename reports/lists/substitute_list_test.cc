// subpay's list on the engine: its 14 columns, its totals block and its credit note, over
// two substitutes whose 39 items are worked by hand so that every balance holds:
//   A (ΙΚΑ): 0 = 11 = 1000.00, 13 = 33 = 280.60, 15 = 1280.60, tax 50.00, ΜΤΠΥ 10.00,
//            31 = 60.00, 32 = 1220.60, ΙΚΑ 34 = 160.00, 35 = 440.60, 36 = 780.00 in two halves;
//   B (ΤΣΜΕΔΕ engineer, no ΙΚΑ): 0 = 11 = 800.00, 14 = 20.00 (E1), 15 = 820.00, tax 30.00,
//            ΜΤΠΥ 8.00, ΤΣΜΕΔΕ 20 = 60.00 and 21 = 5.00, 31 = 103.00, 32 = 36 = 717.00.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "reports/lists/list_testing.h"
#include "reports/lists/payroll_list.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

using testing::fixture_employee;

// Items not named in the map stay at nothing and come out as blank cells in the expected lines.
ResultsVector substitute_amounts(const std::map<int, double>& items) {
  ResultsVector v(kSubpayItemCount);
  for (const auto& [item, amount] : items) v[item] = amount;
  return v;
}

struct Substitutes : EmployeeFile {
  // Stored against their list order, 2 before 1, so that a list printed in file order would number
  // and place them wrongly.
  std::vector<EmployeeRecord> records = {
      fixture_employee(2, "ΓΑΜΜΑ", "ΔΕΛΤΑ", "R2", 12, "ΠΕ81", "456"),
      fixture_employee(1, "ΑΛΦΑ", "ΒΗΤΑ", "R1", 18, "ΠΕ70", "123"),
  };
  std::size_t record_count() override { return records.size(); }
  // at() throws for a record number past the end instead of reading outside the vector.
  EmployeeRecord read(std::size_t n) override { return records.at(n); }
};

struct SubstitutePay : RecordComputation {
  // Keyed by register number, which has to match the fixture records above. The amounts must
  // balance for the list to run through: for R1 1280.60 − 60.00 = 1220.60, less 440.60 is 780.00,
  // in halves of 390.00.
  std::map<std::string, ResultsVector> pay = {
      {"R1", substitute_amounts({{0, 1000}, {11, 1000}, {13, 280.60}, {15, 1280.60}, {16, 50},
                                 {17, 10}, {31, 60}, {32, 1220.60}, {33, 280.60}, {34, 160},
                                 {35, 440.60}, {36, 780}, {37, 390}, {38, 390}})},
      {"R2", substitute_amounts({{0, 800}, {11, 800}, {14, 20}, {15, 820}, {16, 30}, {17, 8},
                                 {20, 60}, {21, 5}, {31, 103}, {32, 717}, {36, 717},
                                 {37, 358.50}, {38, 358.50}})},
  };
  // The 0 is the strike days; employer shares and days mark keep their defaults.
  ComputedPay compute(const EmployeeRecord& r) override { return {pay.at(r.register_no()), 0}; }
};

struct SubstituteList : ::testing::Test {
  std::vector<std::string> run() {
    // The list is built here and not in the fixture, so that a test can change options or pay
    // before it calls run().
    PayrollList list(ctx, options, {employees, pay, hooks, nullptr, nullptr, {}, {}});
    list.run();
    std::vector<std::string> lines;
    const std::string& text = out.text();
    // A line counts once its CR LF is found, and text after the last one is dropped. Each line is
    // converted from CP737 to UTF-8 to compare with the literals of this file.
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(cp737_to_utf8(text.substr(at, end - at)));
    return lines;
  }
  // Matches whole lines, so a shifted column or a missing blank fails as well as a wrong amount.
  bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  StringOutput out;
  // Box-drawn borders, and no control sequences inside the lines.
  ListPaper paper = [] {
    ListPaper p = list_paper(true, PrinterModel::hp_laser, false);
    p.sequences = {};
    return p;
  }();
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue = subpay_catalogue(false);
  // Built from the members above, which must stay declared before it: members are initialised in
  // order of declaration.
  ListContext ctx{out, paper, header, catalogue, subpay_list_items()};
  ListOptions options{ListMode::list, ListScope::all, false, 14};
  Substitutes employees;
  SubstitutePay pay;
  testing::RecordingHooks hooks;
};

TEST_F(SubstituteList, PrintsTheThirtyNineItemsInFourteenColumns) {
  const std::vector<std::string> lines = run();
  EXPECT_TRUE(has(lines, "┌───────────────────┬───────┬──────┬──────┬───────┬───────┬───────┬──────┬──────┬──────┬──────┬───────┬──────┬───────┐"));
  EXPECT_TRUE(has(lines, "│Α/Α ΟΝΟΜΑΤΕΠΩΝΥΜΟ  │  0211 │ 0216 │ 0225 │  0239 │  0217 │ΑΚΑΘΑΡΙ│ ΤΕΑΧ │ΤΣΜπρσ│ΤΣ ΚΥΤ│ΑΠΕΡΓΙ│ ΤΠΔΥ  │ΙΚΑεργ│ΔΙΚΑΙΟ │"));
  // A first, by list order.
  EXPECT_TRUE(has(lines, "│1  ΑΛΦΑ ΒΗΤΑ       │1000.00│      │      │       │       │1280.60│      │      │      │      │       │280.60│ 780.00│"));
  EXPECT_TRUE(has(lines, "│R1      18         │       │      │      │       │ 280.60│  50.00│      │      │      │      │  60.00│160.00│ 390.00│"));
  EXPECT_TRUE(has(lines, "│ΠΕ70            123│       │      │      │1000.00│       │  10.00│      │      │      │      │1220.60│440.60│ 390.00│"));
  EXPECT_TRUE(has(lines, "│2  ΓΑΜΜΑ ΔΕΛΤΑ     │ 800.00│      │      │       │       │ 820.00│      │  5.00│      │      │       │      │ 717.00│"));
}

TEST_F(SubstituteList, TotalsEndAtTheirColumnsAndTheCreditNoteBalancesWithTheIkaShares) {
  const std::vector<std::string> lines = run();
  // k = 0: items 0, 6, ..., 36; k = 3: the label, items 3, 9, ..., 33 and the last column blank.
  EXPECT_TRUE(has(lines, "│" + std::string(18, ' ') + "  1800.00" + std::string(14 + 16 + 15 + 14 + 15, ' ') +
                             "        1497.00│"));
  // 2100.60 is the gross of both, 1280.60 + 820.00; 5.00 comes from B alone and 280.60 from A
  // alone.
  EXPECT_TRUE(has(lines, "│       Σ Υ Ν Ο Λ Α       " + std::string(9 + 15, ' ') + "         2100.60" +
                             "          5.00" + std::string(14, ' ') + "         280.60" +
                             std::string(8, ' ') + "│"));
  // Appended in a loop because the border character takes several bytes in UTF-8 and cannot fill a
  // string as a char. The width is the 103 characters of the 14 columns plus 13 separators, 116.
  EXPECT_TRUE(has(lines, "└" + [] { std::string s; for (int i = 0; i < 116; ++i) s += "─"; return s; }() + "┘"));
  EXPECT_TRUE(has(lines, "ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ       0292    ΕΥΡΩ          20.00"));
  EXPECT_TRUE(has(lines, "Σ Υ Ν Ο Λ Ο                   ΕΥΡΩ        2100.60"));
  // 780.00 + 717.00, the item 36 of each.
  EXPECT_TRUE(has(lines, "ΣΤΟΥΣ ΔΙΚΑΙΟΥΧΟΥΣ             ΕΥΡΩ        1497.00"));
  // ΤΣΜΕΔΕ's special contribution and lump sum are shown inside its pension line.
  EXPECT_TRUE(has(lines, "ΤΣΜΕΔΕ ΣΥΝΤΑΞΗ       82637    ΕΥΡΩ          65.00"));
  // A line of its own would show the 5.00 twice, as it is already in 60.00 + 5.00 = 65.00.
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("ΕΙΔ.ΠΡΟΣ.ΤΣΜΕΔΕ")) << line;
  EXPECT_TRUE(has(lines, "ΙΚΑ ΕΡΓΟΔΟΤ                   ΕΥΡΩ         280.60"));
  EXPECT_TRUE(has(lines, "ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ              ΕΥΡΩ         160.00"));
  // Items 31 and 35 of both: 60.00 + 103.00 + 440.60 = 603.60. Employer's and insured's ΙΚΑ are
  // both in it, 280.60 + 160.00.
  EXPECT_TRUE(has(lines, "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ              ΕΥΡΩ         603.60"));
  // 1497.00 paid + 603.60 withheld = 2100.60, the same as the gross on the debit side.
  EXPECT_TRUE(has(lines, "ΣΥΝΟΛΟ ΠΙΣΤΩΣΕΩΝ              ΕΥΡΩ        2100.60"));
}

// The analysis breaks its items after the gross, item 15, as permpay's after its item 14.
TEST_F(SubstituteList, TheAnalysisStartsTheDeductionsAfterTheGross) {
  options.mode = ListMode::analysis;
  const std::vector<std::string> lines = run();
  EXPECT_TRUE(has(lines, "ΑΚΑΘΑΡΙΣΤΑ       1280.60"));
  // Item 16 opens a new line although the gross stands alone on the one before. An item without an
  // amount, here ΤΕΑΧ, keeps its label and a blank.
  EXPECT_TRUE(has(lines, "ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ.   50.00   ΜΤΠΥ               10.00   ΤΕΑΧ                    "));
  // Three items to a line from 16 on leave 37 and 38 by themselves, since 16 + 7 × 3 = 37.
  EXPECT_TRUE(has(lines, "Α' ΔΕΚΑΠΕΝΘΗΜΕΡΟ  390.00   Β' ΔΕΚΑΠΕΝΘΗΜΕΡΟ  390.00"));
}

TEST_F(SubstituteList, AnAmountPaidThatLeavesTheIkaOutStopsAtTheThirdCheck) {
  // 36 = 32: the ΙΚΑ shares withheld are paid out as well.
  pay.pay.at("R1")[36] = 1220.60;
  // The inner catch reads the exit code and throws again; without that EXPECT_THROW would see no
  // exception and fail. The amounts no longer balance: 1220.60 + 60.00 + 440.60 = 1721.20 against
  // a gross of 1280.60.
  EXPECT_THROW(
      try { run(); } catch (const ProgramEnd& e) {
        EXPECT_EQ(e.exit_code, 3);
        throw;
      },
      ProgramEnd);
}

}  // namespace
}  // namespace payroll
