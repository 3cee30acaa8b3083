/*
 * Checks the merging of bank lists into people keyed by name and account, and the summary written
 * from them. The merge tests build list text in code page 737, read it back with read_bank_list
 * and pass it to merge_bank_lists with a flag telling whether that list bears the charge. The
 * summary tests start from ready-made people, so the layout is checked apart from the merging, and
 * turn the output into UTF-8 where whole texts are compared. The last test reads a written summary
 * back as a bank list.
 */
#include "exports/bank_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/cp737.h"

namespace payroll {
namespace {

struct Line {
  std::string_view name;     // UTF-8, at most 18 characters
  std::string_view account;  // 15 characters
  std::string_view amount;   // as written in columns 40-51
};

/// A bank list file as the payroll list writes it, read back by the converters' reader. The
/// charge and deposit columns are left blank: the merge does not read them.
BankList bank_list(const std::vector<Line>& lines) {
  std::string text(" ΣΧΟΛΕΙΟ                                   ΙΑΝΟΥΑΡΙΟΣ 2025\r\n\r\n"_cp);
  text += "  ΟΝΟΜΑΤΕΠΩΝΥΜΟ         ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ        ΠΟΣΟ    ΚΡΑΤΗΣΗ     ΚΑΤΑΘΕΣΗ \r\n"_cp;
  text += std::string(74, '-') + "\r\n";
  for (const Line& l : lines) {
    // The name is padded after the conversion because the code page has one byte per character; in
    // UTF-8 a Greek letter takes two, and 18 would count bytes instead of columns.
    std::string name = utf8_to_cp737(l.name);
    name.resize(18, ' ');
    // Right-aligns the amount in 12 columns: 18 for the name, 6 blanks and 15 for the account put
    // it in columns 40-51. The subtraction is unsigned, so an amount must not be longer than 12
    // characters.
    std::string amount(12 - l.amount.size(), ' ');
    text += name + "      " + std::string(l.account) + amount + std::string(l.amount) + "\r\n";
  }
  text += std::string(74, '-') + "\r\n";
  text += "   Σ Υ Ν Ο Λ Α\r\n"_cp;  // the merge does not read the totals
  std::istringstream in(text);
  return read_bank_list(in, "SCH1.el1");
}

// Builds the expected key as the first 39 columns of a list line: the name padded to 24, then the
// 15 of the account.
std::string key(std::string_view name, std::string_view account) {
  std::string k = utf8_to_cp737(name);
  k.resize(24, ' ');
  return k + std::string(account);
}

const std::string_view kAccountA = "111111111111111";
const std::string_view kAccountB = "222222222222222";

TEST(BankMerge, AddsAmountsAndTheChargeOfTheListsMarkedWithCharge) {
  struct Case {
    const char* what;
    bool first_with_charge, second_with_charge;
    std::string_view first_amount, second_amount;
    double amount, charge;
  };
  // The charge is added once per marked list and then weighed against the merged amount, not list
  // by list: 0.30 + 0.30 = 0.60 is dropped against 0.20 + 0.30 = 0.50 but kept against 0.40 + 0.20
  // = 0.60. The equal case differs from apply_charge, which takes nothing when charge and amount
  // are equal.
  const Case cases[] = {
      {"one list with charge, one without: one charge", true, false, "100.00", "50.00", 150.00,
       0.30},
      {"both with charge: two charges", true, true, "100.00", "50.00", 150.00, 0.60},
      {"neither with charge", false, false, "100.00", "50.00", 150.00, 0},
      {"charges above the amount: none", true, true, "0.20", "0.30", 0.50, 0},
      {"charge equal to the amount stays", true, true, "0.40", "0.20", 0.60, 0.60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<MergedPerson> people = merge_bank_lists(
        {{bank_list({{"ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountA, c.first_amount}}), c.first_with_charge},
         {bank_list({{"ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountA, c.second_amount}}), c.second_with_charge}},
        0.30);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].key, key("ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountA));
    EXPECT_DOUBLE_EQ(people[0].amount, c.amount);
    EXPECT_DOUBLE_EQ(people[0].charge, c.charge);
    EXPECT_DOUBLE_EQ(people[0].deposit(), c.amount - c.charge);
  }
}

TEST(BankMerge, AMergedAmountOf020WithOneChargeOf030IsSentWhole) {
  const std::vector<MergedPerson> people =
      merge_bank_lists({{bank_list({{"ΝΙΚΑ ΜΑΡΙΑ", kAccountB, "0.20"}}), true}}, 0.30);
  ASSERT_EQ(people.size(), 1u);
  EXPECT_DOUBLE_EQ(people[0].charge, 0);
  EXPECT_DOUBLE_EQ(people[0].deposit(), 0.20);
}

// The same name with two accounts stays two people, ordered by account, while the same name and
// account in two lists becomes one: 10.00 + 1.00 = 11.00. The input order is deliberately not the
// expected one.
TEST(BankMerge, PeopleAreKeyedByNameAndAccountInByteOrder) {
  const std::vector<MergedPerson> people =
      merge_bank_lists({{bank_list({{"ΓΕΩΡΓΙΟΥ ΑΝΝΑ", kAccountA, "10.00"},
                                    {"ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountB, "20.00"},
                                    {"ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountA, "30.00"}}),
                         false},
                        {bank_list({{"ΓΕΩΡΓΙΟΥ ΑΝΝΑ", kAccountA, "1.00"}}), false}},
                       0.30);
  ASSERT_EQ(people.size(), 3u);
  EXPECT_EQ(people[0].key, key("ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountA));
  EXPECT_DOUBLE_EQ(people[0].amount, 30.00);
  EXPECT_EQ(people[1].key, key("ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountB));
  EXPECT_EQ(people[2].key, key("ΓΕΩΡΓΙΟΥ ΑΝΝΑ", kAccountA));
  EXPECT_DOUBLE_EQ(people[2].amount, 11.00);
}

// With no account in the entry, the key is still 39 bytes long: a surname of 39 is taken whole,
// and one of 38 gets back the blank that ended it.
TEST(BankMerge, KeyOfALineWithoutABlankInItsFirst39Columns) {
  BankListEntry entry;
  entry.surname = std::string(39, 'X');
  EXPECT_EQ(bank_list_key(entry), std::string(39, 'X'));
  entry.surname = std::string(38, 'X');  // the blank was column 39
  EXPECT_EQ(bank_list_key(entry), std::string(38, 'X') + " ");
}

class MergedSummary : public ::testing::Test {
 protected:
  // Returns the bytes as written, in code page 737, so they can go straight to the reader; tests
  // that compare text convert them first.
  std::string write(SummaryOutput kind) {
    StringOutput out;
    write_merged_summary(out, kind, "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp, "ΣΥΝΟΛΑ ΙΑΝ-ΦΕΒ"_cp, people_);
    return out.text();
  }
  // The second person has no charge, so the expected totals are 150.00 + 0.20 = 150.20, charges
  // 0.30 and deposits 149.70 + 0.20 = 149.90.
  const std::vector<MergedPerson> people_ = {
      {key("ΑΛΕΞΙΟΥ ΝΙΚΟΣ", kAccountA), 150.00, 0.30},
      {key("ΒΑΣΙΛΕΙΟΥ ΕΛΕΝΗ", kAccountB), 0.20, 0},
  };
  // Service name in 29 columns, the title right-aligned in 40, the heading and the dashes.
  const std::string heading_ =
      "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ                                  ΣΥΝΟΛΑ ΙΑΝ-ΦΕΒ\r\n"
      "\r\n"
      "       ΟΝΟΜΑΤΕΠΩΝΥΜΟ       ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ     ΠΟΣΟ    ΚΡΑΤΗΣΗ  ΚΑΤΑΘΕΣΗ     \r\n"
      "-----------------------------------------------------------------------------\r\n";
  const std::string dashes_ =
      "-----------------------------------------------------------------------------\r\n";
};

TEST_F(MergedSummary, FileIsWrittenWithTheBankListColumns) {
  // Amount, charge and deposit take 12, 10 and 13 columns here, which keeps the amount in the
  // columns that the list reader takes it from.
  const std::string expected =
      heading_ +
      "ΑΛΕΞΙΟΥ ΝΙΚΟΣ           111111111111111      150.00      0.30       149.70\r\n"
      "ΒΑΣΙΛΕΙΟΥ ΕΛΕΝΗ         222222222222222        0.20      0.00         0.20\r\n" +
      dashes_ + "    Σ ύ ν ο λ α                              150.20      0.30       149.90\r\n";
  EXPECT_EQ(cp737_to_utf8(write(SummaryOutput::file)), expected);
}

TEST_F(MergedSummary, PrinterAndScreenNumberThePeopleInNarrowerColumns) {
  // The running number adds four columns in front, and amount and deposit shrink to 10 each, so a
  // row is 73 columns wide against 74 in the file. Printer and screen share these rows and differ
  // only in their ending: a form feed or the count of people.
  const std::string people =
      "  1 ΑΛΕΞΙΟΥ ΝΙΚΟΣ           111111111111111    150.00      0.30    149.70\r\n"
      "  2 ΒΑΣΙΛΕΙΟΥ ΕΛΕΝΗ         222222222222222      0.20      0.00      0.20\r\n";
  const std::string totals =
      "      Σ ύ ν ο λ α                              150.20      0.30    149.90\r\n";
  EXPECT_EQ(cp737_to_utf8(write(SummaryOutput::printer)),
            heading_ + people + dashes_ + totals + "\f");
  EXPECT_EQ(cp737_to_utf8(write(SummaryOutput::screen)),
            heading_ + people + dashes_ + totals + " Εγγραφές   : 2\r\n");
}

TEST_F(MergedSummary, PrinterGetsAPageEndAfterEvery55People) {
  // One person more than a page holds, so that the 56th falls on a second page.
  std::vector<MergedPerson> many;
  for (int i = 0; i < 56; ++i)
    many.push_back({key("ΠΡΟΣΩΠΟ", kAccountA) + std::to_string(i), 1.00, 0});
  StringOutput out;
  write_merged_summary(out, SummaryOutput::printer, "", "", many);
  const std::string& text = out.text();
  const std::size_t first = text.find('\f');
  ASSERT_NE(first, std::string::npos);
  // Heading (4 lines) and 55 people come before the first page end.
  EXPECT_EQ(std::count(text.begin(), text.begin() + static_cast<long>(first), '\n'), 4 + 55);
  // One form feed follows the 55th person and the other closes the output after the totals.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  EXPECT_EQ(text.back(), '\f');
}

TEST_F(MergedSummary, FileReadsBackAsABankList) {
  // The text is not converted to UTF-8 here, since the reader works on code page 737 bytes and
  // fixed columns.
  std::istringstream in(write(SummaryOutput::file));
  const BankList list = read_bank_list(in, "SCH1.sum");
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(bank_list_key(list.entries[0]), people_[0].key);
  EXPECT_DOUBLE_EQ(list.entries[0].amount, 150.00);
  EXPECT_DOUBLE_EQ(list.entries[1].amount, 0.20);
  EXPECT_TRUE(list.warnings.empty());
}

}  // namespace
}  // namespace payroll
