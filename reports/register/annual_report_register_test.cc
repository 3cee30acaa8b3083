#include "reports/register/annual_report_register.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::lines;
using testing::post;

// A frame line of the narrow table: the label column and the 13 amount columns.
std::string narrow_frame(const char* left, const char* joint, const char* right) {
  std::string text = left;
  const int widths[] = {14, 8, 7, 6, 6, 6, 6, 7, 6, 7, 8, 6, 7, 8};
  for (int i = 0; i < 14; ++i) {
    if (i > 0) text += joint;
    for (int k = 0; k < widths[i]; ++k) text += "─";
  }
  return text + right;
}

struct RegisterPrintoutTest : ::testing::Test {
  void SetUp() override {
    RegisterRecord r;
    post(r, 1, {{0, 900}, {1, 100}, {14, 1000}, {15, 50}, {16, 20}, {17, 10}, {18, 5}, {41, 85}, {42, 915}});
    post(r, 13, {{14, 200}, {42, 200}});
    r.set_amount(5, 14, 999);  // not written: no row
    f.add(testing::person("ΑΛΦΑ", "ΒΗΤΑ"), r);
  }
  testing::PrintoutFixture f;
};

TEST_F(RegisterPrintoutTest, NarrowPaperPageWithTheWrittenSlotsSlotSeventeenAndTotals) {
  AllRecords all(1);
  register_printout(f.context(), f.sources(), all, false);
  const std::string mid = narrow_frame("├", "┼", "┤");
  const std::string expected =
      lines({"", "ΣΧΟΛΕΙΟ                       ΑΛΦΑ ΒΗΤΑ                        2010"}) + "{12}" +
      lines({narrow_frame("┌", "┬", "┐"),
             "│              │ Σύνολο │ Φόρος │Υγειον│Μετοχι│Ταμείο│Ταμείο│Σύνταξη│ΤΣΜΕΔΕ│Διάφορα│Αχρεωστ.│ Απερ-│ Σύνολο│ Καθαρά │",
             "│              │Ακαθάρισ│Εισοδήμ│Περίθα│Ταμείο│Αρωγής│Πρόνοι│       │ ΤΕΑΧ │Δάνεια │Καταβληθ│ γίες │ Κρατήσ│        │",
             mid,
             "│ΙΑΝΟΥΑΡΙΟΣ    │ 1000.00│  50.00│ 20.00│ 15.00│      │      │       │      │       │        │      │  85.00│  915.00│",
             mid,
             "│ΔΩΡΟ ΠΑΣΧΑ    │  200.00│       │      │      │      │      │       │      │       │        │      │       │  200.00│",
             mid,
             "│ΑΦΟΡΟΛΟΓΗΤΑ   │        │       │      │      │      │      │       │      │       │        │      │       │        │",
             mid,
             "│ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ│        │       │      │      │      │      │       │      │       │        │      │       │        │",
             mid,
             "│ΣΥΝΟΛΑ        │ 1200.00│  50.00│ 20.00│ 15.00│      │      │       │      │       │        │      │  85.00│ 1115.00│",
             narrow_frame("└", "┴", "┘")}) +
      "{10}" +
      lines({"", "", std::string(55, ' ') + "Ο Εκκαθαριστής" + std::string(11, ' '), "", "", "",
             std::string(57, ' ') + "ΝΙΚΟΥ ΕΛΕΝΗ" + std::string(12, ' ')}) +
      "\f";
  EXPECT_EQ(f.printed(), cp737_to_utf8(expected));
}

TEST_F(RegisterPrintoutTest, WidePaperWithoutVerticalLinesAddsTheFirstThreeColumns) {
  AllRecords all(1);
  register_printout(f.context(false), f.sources(), all, true);
  const std::string text = f.printed();
  EXPECT_NE(text.find(" ΙΑΝΟΥΑΡΙΟΣ      900.00 100.00          1000.00   50.00  20.00  15.00 "), std::string::npos);
  EXPECT_NE(text.find("{12}\r\n                Βασικός Οικογε Διάφορα  Σύνολο   Φόρος  Υγειον"), std::string::npos);
}

// Slot 19 holds 10 hours at 8.50 an hour, 85.00 in all: the hours and the rate are no money,
// so Βασικός and Οικογε stay those of January (900.00, 100.00) and the overtime amount joins
// the allowances column (85.00).
TEST_F(RegisterPrintoutTest, OvertimeHoursAndRateStayOutOfTheMoneyColumns) {
  post(f.register_file.records[0], 19, {{0, 10}, {1, 8.5}, {2, 85}, {14, 85}, {42, 85}});
  AllRecords all(1);
  register_printout(f.context(false), f.sources(), all, true);
  const std::string text = f.printed();
  // The label in 14, then the blank fields of 7 and 6 and the allowances of 7, each after a
  // blank separator.
  EXPECT_NE(text.find(" ΥΠΕΡΩΡΙΕΣ" + std::string(5 + 1 + 7 + 1 + 6 + 1, ' ') + "  85.00    85.00 "),
            std::string::npos);
  EXPECT_NE(text.find(" ΣΥΝΟΛΑ          900.00 100.00   85.00  1285.00 "), std::string::npos);
}

// A difference paid back (slot 21, "ΔΙΑΦΟΡΕΣ") prints with its signs and comes off the totals.
TEST_F(RegisterPrintoutTest, ANegativeDifferencePrintsWithItsSignAndCountsInTheTotals) {
  post(f.register_file.records[0], 21, {{14, -120}, {15, -12}, {41, -12}, {42, -108}});
  AllRecords all(1);
  register_printout(f.context(), f.sources(), all, false);
  const std::string text = f.printed();
  EXPECT_NE(text.find("│ΔΙΑΦΟΡΕΣ      │ -120.00│ -12.00│      │      │      │      │       │      │       │        │      │ -12.00│ -108.00│"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("│ΣΥΝΟΛΑ        │ 1080.00│  38.00│ 20.00│ 15.00│      │      │       │      │       │        │      │  73.00│ 1007.00│"),
            std::string::npos);
}

}  // namespace
}  // namespace payroll
