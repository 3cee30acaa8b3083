/*
 * Checks the charges file in two ways: as exact text, and by feeding it back to the bank list
 * reader. Both tests start from the same three-person list and differ in the charge, which decides
 * who gets a line.
 */
#include "exports/bank_charges.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/base/cp737.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

BankList sample() {
  std::istringstream in(testing::sample_bank_list());
  return read_bank_list(in, "SCH1.el3");
}

// The sample pays 1234.56, 0.20 and 0.30: only the first is charged, the others are not
// above the charge of 0.30.
TEST(ChargesFile, OneLinePerPersonChargedUnderTheHeadingOfABankList) {
  StringOutput out;
  write_charges_file(out, "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp, sample(), 0.30);
  const std::string expected =
      "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ                                 ΙΑΝΟΥΑΡΙΟΣ 2025\r\n"
      "\r\n"
      "  ΟΝΟΜΑΤΕΠΩΝΥΜΟ         ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ        ΠΟΣΟ    ΚΡΑΤΗΣΗ     ΚΑΤΑΘΕΣΗ \r\n"
      "--------------------------------------------------------------------------\r\n"
      "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234        0.30      0.00         0.30\r\n"
      "--------------------------------------------------------------------------\r\n"
      "   Σ Υ Ν Ο Λ Α                                 0.30      0.00         0.30\r\n";
  // The output is in code page 737 and the literal in UTF-8, so one must be converted before they
  // can be compared.
  EXPECT_EQ(cp737_to_utf8(out.text()), expected);
}

TEST(ChargesFile, ReadsBackAsABankListOfTheCharges) {
  StringOutput out;
  // 0.25 is below 1234.56 and 0.30 but not below 0.20, so the second person drops out.
  write_charges_file(out, "ΣΧΟΛΕΙΟ"_cp, sample(), 0.25);  // now 0.30 is charged too
  std::istringstream in(out.text());
  const BankList charges = read_bank_list(in, "SCH1.kra");
  EXPECT_EQ(cp737_to_utf8(charges.title), "ΙΑΝΟΥΑΡΙΟΣ 2025");
  ASSERT_EQ(charges.entries.size(), 2u);
  EXPECT_EQ(charges.entries[0].account, "012345678901234");
  EXPECT_DOUBLE_EQ(charges.entries[0].amount, 0.25);
  // The third person of the sample has moved up to index 1.
  EXPECT_EQ(cp737_to_utf8(charges.entries[1].surname), "ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ");
  EXPECT_DOUBLE_EQ(charges.entries[1].amount, 0.25);
}

}  // namespace
}  // namespace payroll
