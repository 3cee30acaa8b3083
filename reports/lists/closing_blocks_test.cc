/*
 * Runs the closing blocks on narrow Epson paper with permpay's items and looks at the text they
 * leave. The cases start from one balanced set of totals and shift a single amount, so that each
 * outcome has one cause. They cover the three balance checks and their rounding, the receipt's
 * threshold, the attestation without strikes and the place name.
 */
#include "reports/lists/closing_blocks.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "reports/lists/list_testing.h"

namespace payroll {
namespace {

// Members are initialised in the order declared and ctx is built from the four above it, so it
// must stay last.
struct Blocks {
  StringOutput out;
  ListPaper paper = list_paper(false, PrinterModel::epson, false);
  ListHeader header = testing::fixture_header();
  PayItemsCatalogue catalogue = permpay_catalogue({});
  ListContext ctx{out, paper, header, catalogue};
};

// Balanced totals of one employee: earnings 0 and 13, deductions 15 and 17, net halves.
ResultsVector balanced() {
  // 900 + 10 = 910 gross (item 14), 50 + 20 = 70 deductions (41), 910 - 70 = 840 net (42), paid as
  // two halves of 420. Changing one amount alone breaks a balance.
  return testing::fixture_amounts({{0, 900}, {11, 900}, {13, 10}, {14, 910}, {15, 50},
                                   {17, 20}, {41, 70}, {42, 840}, {43, 420}, {44, 420}});
}

std::string after_last_line_end(const std::string& t) {
  // Starting at size - 3 skips the line end that closes the text, so the result is the last line
  // with its own line end, or just "\r\n" when that line is empty. The text must hold an earlier
  // line end.
  const std::size_t end = t.rfind("\r\n", t.size() - 3);
  return cp737_to_utf8(t.substr(end + 2));
}

TEST(ClosingBlocks, EachBalanceCheckEndsTheProgramRightAfterItsLine) {
  const struct { int item; double shift; int exit_code; const char* last_line; } cases[] = {
      // The credits do not add up to the gross.
      {0, 0.01, 1, "ΑΡΙΘ.ΚΩΔ.ΕΞΟΔΟΥ       0292    ΕΥΡΩ          10.00\r\n"},
      // The deduction lines do not add up to their total.
      {15, 0.01, 2, "ΣΥΝΟΛΟ ΚΡΑΤΗΣΕΩΝ              ΕΥΡΩ          70.00\r\n"},
      // Deductions and net do not make the gross: the check comes after the empty line.
      {42, -0.01, 3, "\r\n"},
  };
  for (const auto& c : cases) {
    Blocks b;
    ResultsVector totals = balanced();
    // The shifts give 910.01 against 910.00, then 70.01 against 70.00, then 70.00 + 839.99 =
    // 909.99 against 910.00. Each leaves the checks before it balanced.
    totals[c.item] += c.shift;
    try {
      credit_note_page(b.ctx, totals);
      // Without this a page that passes its check would skip the catch block and the test would
      // succeed.
      ADD_FAILURE() << "check " << c.exit_code << " passed";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exit_code, c.exit_code);
      EXPECT_EQ(after_last_line_end(b.out.text()), c.last_line) << c.exit_code;
    }
  }
}

TEST(ClosingBlocks, ChecksCompareRoundedSums) {
  Blocks b;
  ResultsVector totals = balanced();
  totals[0] = 899.996;  // rounds to the gross's 900.00 with the other credits
  totals[13] = 10.001;
  // 899.996 + 10.001 = 909.997, which rounds to 910.00. The form feed at the end shows that the
  // page ran through all three checks.
  EXPECT_NO_THROW(credit_note_page(b.ctx, totals));
  EXPECT_EQ(b.out.text().back(), '\f');
}

TEST(ClosingBlocks, ReceiptNeedsMoreThanOneCentForItsSecondColumn) {
  const struct { double second; bool two_columns; } cases[] = {{0, false}, {0.01, false}, {0.004, false},
                                                               {0.02, true}};
  for (const auto& c : cases) {
    Blocks b;
    ResultsVector totals = balanced();
    totals[44] = c.second;
    payment_receipt(b.ctx, totals);
    // This heading is printed only in the two-column form, so finding it tells the forms apart.
    const bool two = b.out.text().find(utf8_to_cp737("Β'15ήμερο")) != std::string::npos;
    EXPECT_EQ(two, c.two_columns) << c.second;
  }
}

TEST(ClosingBlocks, AttestationWithoutStrikesKeepsAnEmptyFourthLine) {
  Blocks b;
  attestation_block(b.ctx, balanced());
  const std::string& t = b.out.text();
  const std::string want_start = "\x0F\r\n" + utf8_to_cp737("Βεβαιώνεται το γνήσιο των υπογραφών");
  EXPECT_EQ(t.substr(0, want_start.size()), want_start);
  // The two line ends in a row are the empty fourth line. The 12 blanks come from centring the
  // 14-character title in 38.
  EXPECT_NE(t.find(utf8_to_cp737("προηγούμενο μήνα") + "\r\n\r\n" + std::string(12, ' ') +
                   utf8_to_cp737("Ο Εκκαθαριστής")),
            std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 3), "\r\n\x12");  // normal opens the next line
}

TEST(ClosingBlocks, PlaceIsTheFirstWordLessItsLastLetter) {
  // The empty results stand for a name with no blank, a leading blank, a one-letter first word and
  // an empty name.
  const struct { const char* treasury; const char* place; } cases[] = {
      {"ΑΡΤΑΣ ΚΕΝΤΡΟ", "ΑΡΤΑ"}, {"ΙΩΑΝΝΙΝΩΝ", ""}, {" ΑΡΤΑΣ", ""}, {"Α Β", ""}, {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(cp737_to_utf8(credit_note_place(utf8_to_cp737(c.treasury))), c.place) << c.treasury;
}

}  // namespace
}  // namespace payroll
