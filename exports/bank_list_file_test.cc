/*
 * Checks the bank list from its parts up to the whole file. The amount, charge and line functions
 * are tested first with hand-picked values, then BankListWriter is compared with the shared sample
 * list. A generated run compares the lines of both routes, bank_list_line() and add(), with a
 * plain string-joining reference.
 */
#include "exports/bank_list_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

TEST(BankListFile, AmountIsTheFirstInstalmentWhenThereIsASecond) {
  EXPECT_DOUBLE_EQ(bank_list_amount(1000, 500, 500), 500);
  EXPECT_DOUBLE_EQ(bank_list_amount(1000, 1000, 0), 1000);
  // With no instalments at all the net is still paid.
  EXPECT_DOUBLE_EQ(bank_list_amount(1000, 0, 0), 1000);
}

// subpay pays item 36, the net less the employee's ΙΚΑ, not item 32 "ΚΑΘΑΡΑ".
TEST(BankListFile, EachProgramPaysFromItsOwnItems) {
  ResultsVector permpay;
  permpay[item::net] = 1000;
  permpay[item::first_instalment] = 500;
  permpay[item::second_instalment] = 500;
  EXPECT_DOUBLE_EQ(bank_list_amount(permpay, Program::permpay), 500);

  ResultsVector subpay(kSubpayItemCount);
  // Differs from the amount to the beneficiary, so reading the wrong item would show in the
  // results below.
  subpay[subpay_item::net] = 1103.26;
  subpay[subpay_item::to_beneficiary] = 756.01;
  subpay[subpay_item::first_instalment] = 378.01;
  subpay[subpay_item::second_instalment] = 378;
  EXPECT_DOUBLE_EQ(bank_list_amount(subpay, Program::subpay), 378.01);
  subpay[subpay_item::first_instalment] = 756.01;  // one instalment: a bonus, leave compensation
  subpay[subpay_item::second_instalment] = 0;
  EXPECT_DOUBLE_EQ(bank_list_amount(subpay, Program::subpay), 756.01);
  EXPECT_EQ(bank_list_line("ΝΙΚΟΛΑΟΥ ΕΛΕΝΗ"_cp, "333344445555666",
                           bank_list_amount(subpay, Program::subpay)),
            std::string("ΝΙΚΟΛΑΟΥ ΕΛΕΝΗ          333344445555666      756.01      0.30       755.71\r\n"_cp));
}

TEST(BankListFile, ChargeIsThirtyCentsOrTheWholeSmallerAmount) {
  EXPECT_DOUBLE_EQ(bank_list_charge(1234.56), 0.30);
  // The boundary: 0.30 is not below the charge, and both branches would give 0.30 here.
  EXPECT_DOUBLE_EQ(bank_list_charge(0.30), 0.30);
  EXPECT_DOUBLE_EQ(bank_list_charge(0.20), 0.20);
  EXPECT_DOUBLE_EQ(bank_list_charge(0), 0);
}

// The first name has 20 characters, so the 18-column field drops its last two and the six blanks
// still follow.
TEST(BankListFile, EmployeeLineColumns) {
  EXPECT_EQ(bank_list_line("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"_cp, "012345678901234", 1234.56),
            std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ      012345678901234     1234.56      0.30      1234.26\r\n"_cp));
  // A short account is padded, a zero amount written 0.00.
  EXPECT_EQ(bank_list_line("ΝΙΚΑ"_cp, "12345", 0),
            std::string("ΝΙΚΑ                    12345                  0.00      0.00         0.00\r\n"_cp));
}

TEST(BankListFile, WriterProducesTheWholeFile) {
  StringOutput out;
  BankListWriter writer(out, "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp, "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  writer.add("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"_cp, "012345678901234", 1234.56);
  // Below 0.30, so the charge takes it all. The three charges are 0.30, 0.20 and 0.30, which total
  // 0.80 against amounts of 1235.06 and leave a deposit of 1234.26.
  writer.add("ΝΙΚΑ ΜΑΡΙΑ"_cp, "987654321098765", 0.20);
  writer.add("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ ΑΘΑΝΑΣΙΟΣ"_cp, "111122223333444", 0.30);
  writer.finish();
  EXPECT_EQ(writer.employees(), 3);
  EXPECT_EQ(out.text(), testing::sample_bank_list());
}

// The employee line as it was first written, a string per field joined: kept as the
// reference that the line built in place must equal byte for byte.
std::string reference_line(std::string_view name, std::string_view account, double amount) {
  const double charge = bank_list_charge(amount);
  return pad(name, 18, 'L') + blanks(6) + pad(account, 15, 'L') + amount_text(amount, 12, 2) +
         amount_text(charge, 10, 2) + amount_text(round_cents(amount - charge), 13, 2) + "\r\n";
}

// Names and accounts short, exact and too long for their columns; amounts of a payroll,
// zeros, charges' ties, negatives and amounts wider than their column.
TEST(BankListFile, LinesBuiltInPlaceEqualTheReference) {
  // The fixed seed gives the same sequence on each run, so a failing line can be reproduced.
  std::mt19937 random(606);
  // 0 to 30 characters lie on both sides of the 18-column name and the 15-column account.
  std::uniform_int_distribution<int> length(0, 30);
  std::uniform_int_distribution<int> letter(0x80, 0x97);  // capitals of code page 737
  // Divided by 100 below, this spans -50,000.00 to 5,000,000.00.
  std::uniform_int_distribution<long> cents(-5000000, 500000000);
  const double amounts[] = {0, -0.0, 0.29, 0.3, 0.305, 0.31, -12.5, 1234.565, 99999999.99,
                            123456789012.34, -1e15};
  StringOutput out;
  BankListWriter writer(out, "ΣΧΟΛΕΙΟ"_cp, "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  std::string want;
  for (int i = 0; i < 3000; ++i) {
    std::string name, account;
    for (int k = length(random); k > 0; --k) name += static_cast<char>(letter(random));
    // Digits count down to 1, so a length of 12 gives 210987654321, and a cut or shifted account
    // is visible.
    for (int k = length(random); k > 0; --k) account += static_cast<char>('0' + k % 10);
    // The fixed amounts take the first 11 rounds. After them odd rounds have whole cents, and even
    // rounds have a third decimal that makes the formatting round.
    const double amount = i < static_cast<int>(std::size(amounts))
                              ? amounts[i]
                              : static_cast<double>(cents(random)) / (i % 2 ? 100 : 1000);
    const std::string line = reference_line(name, account, amount);
    ASSERT_EQ(bank_list_line(name, account, amount), line) << name << " " << account << " " << amount;
    writer.add(name, account, amount);
    want += line;
  }
  // Only the tail is compared because the heading comes first; finish() is not called, so no
  // totals follow the employee lines.
  EXPECT_EQ(out.text().substr(out.text().size() - want.size()), want);
}

// The heading waits for the first add(), so finish() alone must write neither heading nor totals.
TEST(BankListFile, NobodyPaidLeavesTheFileEmpty) {
  StringOutput out;
  BankListWriter writer(out, "ΣΧΟΛΕΙΟ"_cp, "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  writer.finish();
  EXPECT_EQ(out.text(), "");
}

}  // namespace
}  // namespace payroll
