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

/// The refusal's text, or "" when the list reads.
std::string refusal(std::string_view text) {
  try {
    read(text);
  } catch (const BankFileRefused& e) {
    return e.what();
  }
  return "";
}

/// An employee line: the name in columns 1-24, the account in 25-39, the amount in 40-51.
std::string line(std::string_view utf8_name, std::string_view account, std::string_view amount) {
  std::string out = utf8_to_cp737(utf8_name);
  out.resize(24, ' ');
  out += account;
  out.resize(39, ' ');
  return out + std::string(12 - amount.size(), ' ') + std::string(amount) + "\r\n";
}

const std::string kClosing = std::string(74, '-') + "\r\n" + std::string("   Σ Υ Ν Ο Λ Α\r\n"_cp);

TEST(BankListReader, LineEndsAndShortLines) {
  // LF-only line ends and a short line (its amount ends in column 43): the columns it lacks
  // count as blanks.
  BankList list = read("TITLE LINE\n----\nΑΛΦΑ ΒΗΤΑ               1234567         7.5\n"_cp
                       "ΓΑΜΑ                    7654321             12.50\n----\n   Σ Υ Ν Ο Λ Α"_cp);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.title, "");
  EXPECT_EQ(list.entries[0].account, "1234567        ");
  EXPECT_DOUBLE_EQ(list.entries[0].amount, 7.50);
  EXPECT_EQ(list.entries[1].surname, "ΓΑΜΑ"_cp);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 12.50);
  EXPECT_TRUE(list.warnings.empty());
}

TEST(BankListReader, TheAmountIsReadFromAllTwelveOfItsColumns) {
  // From ten million on an amount reaches into columns 40 and 41.
  BankList list = read("x\r\n----\r\n" + line("ΑΛΦΑ", "111", "12345678.90") +
                       line("ΒΗΤΑ", "222", "100000000.00") + kClosing);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_DOUBLE_EQ(list.entries[0].amount, 12345678.90);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 100000000.00);
}

TEST(BankListReader, AnAmountThatDoesNotReadRefusesTheListNamingTheLine) {
  const std::string heading = "x\r\n----\r\n" + line("ΑΛΦΑ", "111", "10.00");
  for (std::string_view amount : {"nan", "1e9", "1,234.50", "12,a", "inf", "0x10", ""}) {
    SCOPED_TRACE(amount);
    const std::string text = heading + line("ΒΗΤΑ", "222", amount) + kClosing;
    EXPECT_EQ(refusal(text), std::string("PRINTS\\SCH1.el3: γραμμή 4: το ποσό \""_cp) + std::string(amount) +
                                 std::string("\" δεν είναι αριθμός"_cp));
  }
}

TEST(BankListReader, ANegativeAmountSendsNothingWithAWarning) {
  BankList list = read("x\r\n----\r\n" + line("ΒΗΤΑ", "222", "-5.00") +
                       line("ΓΑΜΑ", "333", "10.125") + kClosing);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_DOUBLE_EQ(list.entries[0].amount, 0);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 10.13);  // rounded to cents, half away from zero
  ASSERT_EQ(list.warnings.size(), 1u);
  EXPECT_EQ(list.warnings[0],
            "PRINTS\\SCH1.el3: γραμμή 3: το ποσό \"-5.00\" είναι αρνητικό: δε στέλνεται τίποτα"_cp);
}

TEST(BankListReader, AListWithoutItsClosingLineIsIncomplete) {
  const std::string incomplete(
      "PRINTS\\SCH1.el3: η κατάσταση είναι ελλιπής: λείπει η γραμμή των συνόλων"_cp);
  const std::string employees = "x\r\n----\r\n" + line("ΑΛΦΑ", "111", "10.00");
  EXPECT_EQ(refusal(""), incomplete);
  EXPECT_EQ(refusal("ΣΧΟΛΕΙΟ\r\n\r\nΑΛΦΑ ΒΗΤΑ   123     10.00\r\n"_cp), incomplete);  // no dashes
  EXPECT_EQ(refusal(employees), incomplete);
  EXPECT_EQ(refusal(employees + std::string(74, '-') + "\r\n"), incomplete);
  EXPECT_EQ(refusal(employees + std::string(74, '-') + "\r\n\r\n" + std::string("   Σ Υ Ν Ο Λ Α\r\n"_cp)), incomplete);
  EXPECT_EQ(refusal(employees + kClosing), "");
  // What follows the totals line is not read.
  EXPECT_EQ(read(employees + kClosing + line("ΔΕΛΤΑ", "444", "99,00"))
                .entries.size(), 1u);
}

TEST(BankListReader, EveryTruncationBeforeTheTotalsIsRefused) {
  const std::string full = testing::sample_bank_list();
  // The sample's totals line begins with three blanks; from its sigma on, all is there.
  const std::size_t sigma = full.rfind("Σ"_cp);
  for (std::size_t n = 0; n <= full.size(); ++n) {
    if (n <= sigma) {
      ASSERT_NE(refusal(full.substr(0, n)), "") << n;
    } else {
      BankList list = read(full.substr(0, n));
      ASSERT_EQ(list.entries.size(), 3u) << n;
      ASSERT_DOUBLE_EQ(list.entries[0].amount + list.entries[1].amount + list.entries[2].amount,
                       1235.06) << n;
    }
  }
}

}  // namespace
}  // namespace payroll
