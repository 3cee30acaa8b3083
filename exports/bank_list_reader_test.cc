#include "exports/bank_list_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/base/cp737.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

BankList read(std::string_view text) {
  std::istringstream in{std::string(text)};
  return read_bank_list(in, "PRINTS\\SCH1.el3");
}

TEST(BankListReader, ReadsTheEmployeeLinesBetweenTheDashes) {
  BankList list = read(testing::sample_bank_list());
  EXPECT_EQ(list.title, "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  ASSERT_EQ(list.entries.size(), 3u);
  const BankListEntry& first = list.entries[0];
  EXPECT_EQ(first.line_number, 5);
  EXPECT_EQ(first.surname, "ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
  EXPECT_EQ(first.first_name.substr(0, 6), "ΓΙΩΡΓ "_cp);
  EXPECT_EQ(first.account, "012345678901234");
  EXPECT_DOUBLE_EQ(first.amount, 1234.56);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 0.20);
  // A surname filling the 18 name columns: its first name is what follows the blank.
  EXPECT_EQ(list.entries[2].surname, "ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp);
  EXPECT_EQ(list.entries[2].first_name.substr(0, 7), "      1");
  EXPECT_TRUE(list.warnings.empty());
}

TEST(BankListReader, LineEndsAndShortLines) {
  // LF-only line ends, a short line, and no closing dashes: the file's end stops the list.
  BankList list = read("TITLE LINE\n----\nΑΛΦΑ ΒΗΤΑ               1234567\n"_cp
                       "ΓΑΜΑ                    7654321             12.50");
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.title, "");
  EXPECT_EQ(list.entries[0].account, "1234567        ");
  EXPECT_EQ(list.entries[1].surname, "ΓΑΜΑ"_cp);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 12.50);
  ASSERT_EQ(list.warnings.size(), 1u);  // the first line has no amount at all
  EXPECT_EQ(list.warnings[0], "PRINTS\\SCH1.el3: line 3: amount \"\" is not a number");
}

TEST(BankListReader, WithoutDashesThereAreNoEmployees) {
  BankList list = read("ΣΧΟΛΕΙΟ\r\n\r\nΑΛΦΑ ΒΗΤΑ   123     10.00\r\n"_cp);
  EXPECT_TRUE(list.entries.empty());
  EXPECT_TRUE(read("").entries.empty());
}

TEST(BankListReader, BadAmountsReadAsZeroWithTheirPlace) {
  std::string text = "x\r\n----\r\n";
  text += "ΑΛΦΑ                    111                12,a\r\n"_cp;
  text += "ΒΗΤΑ                    222               -5.00\r\n"_cp;
  text += "ΓΑΜΑ                    333               10.125\r\n"_cp;
  text += "----\r\nΔΕΛΤΑ                   444               99.00\r\n"_cp;
  BankList list = read(text);
  ASSERT_EQ(list.entries.size(), 3u);
  EXPECT_DOUBLE_EQ(list.entries[0].amount, 0);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 0);
  EXPECT_DOUBLE_EQ(list.entries[2].amount, 10.13);  // rounded to cents, half away from zero
  ASSERT_EQ(list.warnings.size(), 2u);
  EXPECT_EQ(list.warnings[0], "PRINTS\\SCH1.el3: line 3: amount \"12,a\" is not a number");
  EXPECT_EQ(list.warnings[1], "PRINTS\\SCH1.el3: line 4: amount \"-5.00\" is negative; nothing is sent");
}

TEST(BankListReader, EveryTruncationOfAListReads) {
  const std::string full = testing::sample_bank_list();
  for (std::size_t n = 0; n <= full.size(); ++n) {
    BankList list = read(full.substr(0, n));
    // A closing line cut to fewer than four dashes is one more employee line.
    ASSERT_LE(list.entries.size(), 4u) << n;
    for (const BankListEntry& entry : list.entries) ASSERT_EQ(entry.account.size(), 15u) << n;
  }
}

}  // namespace
}  // namespace payroll
