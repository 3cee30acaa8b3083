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
