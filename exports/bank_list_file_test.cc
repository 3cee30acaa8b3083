#include "exports/bank_list_file.h"

#include <gtest/gtest.h>


#include "core/base/cp737.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

TEST(BankListFile, AmountIsTheFirstInstalmentWhenThereIsASecond) {
  EXPECT_DOUBLE_EQ(bank_list_amount(1000, 500, 500), 500);
  EXPECT_DOUBLE_EQ(bank_list_amount(1000, 1000, 0), 1000);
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
  EXPECT_DOUBLE_EQ(bank_list_charge(0.30), 0.30);
  EXPECT_DOUBLE_EQ(bank_list_charge(0.20), 0.20);
  EXPECT_DOUBLE_EQ(bank_list_charge(0), 0);
}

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
  writer.add("ΝΙΚΑ ΜΑΡΙΑ"_cp, "987654321098765", 0.20);
  writer.add("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ ΑΘΑΝΑΣΙΟΣ"_cp, "111122223333444", 0.30);
  writer.finish();
  EXPECT_EQ(writer.employees(), 3);
  EXPECT_EQ(out.text(), testing::sample_bank_list());
}

TEST(BankListFile, NobodyPaidLeavesTheFileEmpty) {
  StringOutput out;
  BankListWriter writer(out, "ΣΧΟΛΕΙΟ"_cp, "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  writer.finish();
  EXPECT_EQ(out.text(), "");
}

}  // namespace
}  // namespace payroll
