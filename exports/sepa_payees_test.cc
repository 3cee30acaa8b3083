/*
 * Checks how bank list entries become payments or problem lines, and how the office's account is
 * checked. The entries are built by line(), which imitates the list reader's split of the columns,
 * and the results are converted from code page 737 to UTF-8 so that they compare with plain
 * literals. One large case runs the rules together over a shared staff and IBAN table; two small
 * ones cover an employee without an IBAN and the debtor's settings.
 */
#include "exports/sepa_payees.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// The name is padded to 24 columns and the account to 15, 39 in all. Longer arguments must not be
// passed: the padding counts are unsigned and would wrap round.
BankListEntry line(int number, std::string_view name_columns, std::string_view account,
                   double amount) {
  // As the reader splits columns 1-39: the surname up to the first blank, the rest after it.
  const std::string columns = std::string(name_columns) + std::string(24 - name_columns.size(), ' ') +
                              std::string(account) + std::string(15 - account.size(), ' ');
  const std::size_t blank = columns.find(' ');
  // The first name keeps the rest of the columns, account included. The account starts at column
  // 25, so the cut at 18 in the tested code removes it.
  return {number, columns.substr(0, blank), columns.substr(blank + 1), std::string(account), amount, {}};
}

std::vector<std::string> utf8(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) out.push_back(cp737_to_utf8(t));
  return out;
}

// One staff file and one iban.csv, each employee showing one rule: iban.csv before the
// record, the record's Greek IBAN behind "GR", a name cut at 18 on the list, nobody of that
// name and account, a faulty IBAN, two IBANs for one tax number, two employees on one line.
TEST(SepaPayees, EachEmployeeByTheRules) {
  const std::vector<SepaEmployee> staff = {
      {std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"_cp), "0123456789", "12345678", "1701101250000000012300695"},
      {std::string("ΝΙΚΑ ΜΑΡΙΑ"_cp), "9876543210", "111111111", "1601101250000000012300695"},
      {std::string("ΝΙΚΑ ΕΛΕΝΗ"_cp), "5555", "222222222", "1701101250000000012300695"},
      {std::string("ΡΗΓΑ ΑΝΝΑ"_cp), "7777", "333333333", ""},
      {std::string("ΔΗΜΟΥ ΚΩΣΤΑΣ"_cp), "8888", "444444444", ""},
      {std::string("ΔΗΜΟΥ ΚΩΣΤΑΣ"_cp), "8888", "555555555", ""},
      {std::string("ΖΗΣΗ ΖΩΗ"_cp), "9999", "666666666", ""},
  };
  // The first key has nine digits while the staff record stores "12345678", so the row is found
  // only if the tax number is padded with a zero.
  const IbanTable ibans = {
      {"012345678", {2, "DE89 3704 0044 0532 0130 00", 0}},   // before the record's faulty one
      {"333333333", {3, "GR16 0110 1250 0000 0001 2300 694", 0}},
      {"666666666", {4, "GR1601101250000000012300695", 6}},
  };
  BankList list;
  list.entries = {
      line(5, "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ"_cp, "0123456789", 1234.56),
      line(6, "ΝΙΚΑ ΜΑΡΙΑ"_cp, "9876543210", 0.20),
      line(7, "ΝΙΚΑ ΕΛΕΝΗ"_cp, "5555", 100),
      line(8, "ΝΙΚΑ ΕΛΕΝΗ"_cp, "9876543210", 100),
      line(9, "ΡΗΓΑ ΑΝΝΑ"_cp, "7777", 100),
      line(10, "ΔΗΜΟΥ ΚΩΣΤΑΣ"_cp, "8888", 100),
      line(11, "ΖΗΣΗ ΖΩΗ"_cp, "9999", 100),
      line(12, "ΚΑΝΕΝΑΣ"_cp, "1", 0),  // nothing to pay: not looked for
  };
  // Of eight entries two are paid, five give a problem and the last, with amount 0, gives neither.
  const SepaPayees payees = sepa_payees(list, staff, ibans);
  ASSERT_EQ(payees.payments.size(), 2u);
  // The full name of 20 characters comes back although the list line holds 18.
  EXPECT_EQ(cp737_to_utf8(payees.payments[0].name), "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ");
  EXPECT_EQ(payees.payments[0].iban, "DE89370400440532013000");
  EXPECT_EQ(payees.payments[0].amount, 1234.56);
  EXPECT_EQ(payees.payments[1].iban, "GR1601101250000000012300695");
  const std::vector<std::string> expected = {
      "γραμμή 7: ΝΙΚΑ ΕΛΕΝΗ: IBAN GR1701101250000000012300695 (καρτέλα): λάθος ψηφία ελέγχου",
      "γραμμή 8: ΝΙΚΑ ΕΛΕΝΗ: κανένας υπάλληλος με αυτό το όνομα και λογαριασμό",
      "γραμμή 9: ΡΗΓΑ ΑΝΝΑ: IBAN GR1601101250000000012300694 (iban.csv γραμμή 3): λάθος ψηφία ελέγχου",
      "γραμμή 10: ΔΗΜΟΥ ΚΩΣΤΑΣ: πολλοί υπάλληλοι με αυτό το όνομα και λογαριασμό",
      "γραμμή 11: ΖΗΣΗ ΖΩΗ: δύο IBAN στο iban.csv, γραμμές 4 και 6",
  };
  EXPECT_EQ(utf8(payees.problems), expected);
}

TEST(SepaPayees, EmployeeWithoutAnyIban) {
  BankList list;
  list.entries = {line(5, "ΡΗΓΑ ΑΝΝΑ"_cp, "7777", 10)};
  // The staff is a temporary that ends with this statement; the payees hold their own strings, so
  // they may be read afterwards.
  const SepaPayees payees = sepa_payees(list, {{std::string("ΡΗΓΑ ΑΝΝΑ"_cp), "7777", "1", ""}}, {});
  EXPECT_EQ(utf8(payees.problems),
            std::vector<std::string>{"γραμμή 5: ΡΗΓΑ ΑΝΝΑ: χωρίς IBAN στο iban.csv ή στην καρτέλα"});
}

TEST(SepaPayees, DebtorAccount) {
  struct Case {
    SepaDebtor debtor;
    std::vector<std::string> problems;
  };
  // In order: an IBAN with blanks, a BIC of 11 characters, nothing set (only the IBAN is missed),
  // a digit among the BIC's first six characters, and two faults at once: an IBAN of 26 characters
  // instead of 27 and a BIC of 9.
  const Case cases[] = {
      {{"Χ", "GR16 0110 1250 0000 0001 2300 695", "ETHNGRAA"}, {}},
      {{"Χ", "GR1601101250000000012300695", "ETHNGRAAXXX"}, {}},
      {{"Χ", "", ""}, {"ο λογαριασμός χρέωσης δεν έχει οριστεί (sepa_debtor_iban)"}},
      {{"Χ", "GR1601101250000000012300695", "ETHN1RAA"},
       {"BIC ETHN1RAA (sepa_debtor_bic): δεν είναι BIC"}},
      {{"Χ", "GR160110125000000001230069", "ETHNGRAAX"},
       {"ο λογαριασμός χρέωσης GR160110125000000001230069 (sepa_debtor_iban): λάθος μήκος για τη χώρα του",
        "BIC ETHNGRAAX (sepa_debtor_bic): δεν είναι BIC"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8(sepa_debtor_problems(c.debtor)), c.problems) << c.debtor.iban << " " << c.debtor.bic;
}

}  // namespace
}  // namespace payroll
