// Each bank's file for the hand-written sample list, byte for byte. Expected records are
// built field by field from the banks' layouts.
#include "exports/bank_formats.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

std::string spaces(int n) { return std::string(n, ' '); }
std::string zeros(int n) { return std::string(n, '0'); }

// What one run produced: the file's bytes and the totals returned beside them.
struct Conversion {
  std::string bytes;
  BankTotals totals;
};

// Sets up the list, the service codes and the dates; a test changes the dialog or the codes before
// it calls convert().
class BankConverter : public ::testing::Test {
 protected:
  BankConverter() {
    std::istringstream in(testing::sample_bank_list());
    list_ = read_bank_list(in, "SCH1.el3");
    context_.service = {"00112233445566778899", "1234567", "0042"};
    // Today and the debit date below differ in day, month and year, so a record that takes the
    // wrong one fails.
    context_.today = {10, 1, 2025};
    dialog_.debit_date = {16, 12, 2024};
  }

  // Uses a fresh stream per call, so a test can convert twice and compare. A refusal by the writer
  // passes through to the test.
  Conversion convert(BankFormat bank) {
    std::ostringstream out;
    BankTotals totals = write_bank_file(bank, list_, dialog_, context_, out);
    return {out.str(), totals};
  }

  BankList list_;
  BankDialog dialog_;
  BankContext context_;
};

TEST_F(BankConverter, EuroBank) {
  dialog_.payroll_number = 12;
  dialog_.reason = "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp;
  dialog_.charge = 0.30;
  // Customer code and six-digit payroll number, 13 characters that open every record of this file.
  const std::string kp = "1234567" "000012";
  // The header holds the sum after charges: 1234.26 + 0.20 + 0.30 = 1234.76. Its fields add up to
  // 137 characters and CR LF.
  std::string expected = kp + "H" + "00112233445566778899" + "00003" + "0000000123476" +
                         "20241216" + "00" + std::string("ΙΑΝΟΥΑΡΙΟΣ 2025"_cp) + spaces(15) +
                         zeros(18) + "077" + std::string("Α/θμια Εκπ"_cp) + zeros(14) + "\r\n";
  const std::string tail = "00" + spaces(30) + zeros(18) + spaces(10) + "\r\n";
  // Only 1234.56 lies above the charge of 0.30 and becomes 1234.26. The other two amounts are sent
  // whole, since 0.30 is not above 0.30.
  expected += kp + "000001" + "D" + "00260" + "012345678901234" + "000" + "0000123426" + tail;
  expected += kp + "000002" + "D" + "00260" + "987654321098765" + "000" + "0000000020" + tail;
  expected += kp + "000003" + "D" + "00260" + "111122223333444" + "000" + "0000000030" + tail;

  Conversion c = convert(BankFormat::eurobank);
  EXPECT_EQ(c.bytes, expected);
  EXPECT_EQ(c.totals.employees, 3);
  EXPECT_DOUBLE_EQ(c.totals.sent, 1234.76);
  EXPECT_DOUBLE_EQ(c.totals.charges, 0.30);
}

TEST_F(BankConverter, EuroBankCutsButNeverPadsTheServiceCodes) {
  // "ACC" takes 3 characters instead of 20, so the employee count moves up to offset 13 + 1 + 3 =
  // 17. The nine-digit customer code is cut to seven.
  context_.service = {"ACC", "123456789", ""};
  Conversion c = convert(BankFormat::eurobank);
  EXPECT_EQ(c.bytes.substr(0, 17), "1234567" "000000" "H" "ACC");
  EXPECT_EQ(c.bytes.substr(17, 5), "00003");
}

TEST_F(BankConverter, Piraeus) {
  dialog_.reason = "ΙΑΝΟΥΑΡΙΟΣ 2025"_cp;
  dialog_.charge = 0.30;
  dialog_.disk_number = 1;
  const std::string end = spaces(103) + "\r\n";
  // This header carries the sum before charges, because the charges record pays the 0.30 out
  // again: 1234.26 + 0.20 + 0.30 + 0.30 = 1235.06. Its count of 4 is the three employees and that
  // record.
  std::string expected = "M" "241216" + std::string("ΙΑΝΟΥΑΡΙΟΣ 2025 "_cp) + "2243599897002" +
                         "01" + "1365" + "EUR" + "000000000123506" + "00004" + spaces(67) +
                         "\r\n";
  // Accounts are cut from 15 to 13 characters.
  expected += "D" "0123456789012" "000000000123426" + end;
  expected += "D" "9876543210987" "000000000000020" + end;
  expected += "D" "1111222233334" "000000000000030" + end;
  expected += "D" "5243008628813" "000000000000030" + end;  // the charges

  Conversion c = convert(BankFormat::piraeus);
  EXPECT_EQ(c.bytes, expected);
  EXPECT_EQ(c.bytes.size(), 5u * 134);
  EXPECT_DOUBLE_EQ(c.totals.charges, 0.30);
}

TEST_F(BankConverter, PiraeusWithoutChargesHasNoChargesRecordButStillCountsIt) {
  dialog_.charge = 0;
  Conversion c = convert(BankFormat::piraeus);
  ASSERT_EQ(c.bytes.size(), 4u * 134);
  // The sum starts at 45, after the diskette number at 36 and two fixed fields of 4 and 3
  // characters.
  EXPECT_EQ(c.bytes.substr(45, 20), "000000000123506" "00004");
  // The last record is still an employee's, not a charges record.
  EXPECT_EQ(c.bytes.substr(3 * 134, 30), "D" "1111222233334" "000000000000030" + spaces(1));
}

TEST_F(BankConverter, AlphaBank) {
  dialog_.disk_number = 7;
  dialog_.reason = "ΜΙΣΘΟΔΟΣΙΑ"_cp;
  dialog_.charge = 0.30;
  const std::string reason = std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp) + spaces(10);
  // The debit year appears twice, as two digits near the start and as four at the end.
  std::string expected = "0" "000" "4770114" "24" "007" "0001" + reason + "0" "0" "EUR" +
                         spaces(31) + "2024" + "\r\n";
  expected += "1" "001" "01" "831002002007879" "241216" "00003" "0000000123476" + spaces(27) +
              "20241216" + "\r\n";
  // The detail's constant end; the batch header above has the same length, 80 characters and CR
  // LF, as this record.
  const std::string tail = "1" " " + reason + spaces(24) + "\r\n";
  // Sequence numbers start at 1 and follow the order of the list.
  expected += "2" "001" "00001" "012345678901234" "0000123426" + tail;
  expected += "2" "001" "00002" "987654321098765" "0000000020" + tail;
  expected += "2" "001" "00003" "111122223333444" "0000000030" + tail;

  Conversion c = convert(BankFormat::alpha);
  EXPECT_EQ(c.bytes, expected);
  EXPECT_EQ(c.bytes.size(), 5u * 82);
}

TEST_F(BankConverter, Agrotiki) {
  context_.service.customer_code = "12345  ";
  dialog_.debit_date = {13, 12, 2024};
  dialog_.charge = 0.30;  // Αγροτική takes no charge whatever the dialog held
  // The 14 blanks are the father's initials, 4, which a bank list leaves empty, and the 10 blanks
  // after them.
  const std::string end = spaces(14) + "13122024" + spaces(2);
  std::string expected = "1" "43" "12345" "10012025" + spaces(94);
  expected += "2" "12345" "0042" "0123456789012" + spaces(20) + "EUR" + "0000000123456" + "3" +
              std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp) + spaces(8) + std::string("ΓΙΩΡΓ "_cp) + end;
  expected += "2" "12345" "0042" "9876543210987" + spaces(20) + "EUR" + "0000000000020" + "3" +
              std::string("ΝΙΚΑ"_cp) + spaces(16) + std::string("ΜΑΡΙΑ "_cp) + end;
  // The surname has 17 characters and gets 3 blanks; this person has no first name, so its 6 are
  // blank.
  expected += "2" "12345" "0042" "1111222233334" + spaces(20) + "EUR" + "0000000000030" + "3" +
              std::string("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp) + spaces(3) + spaces(6) + end;
  expected += "3" "43" "12345" "0000003" "000000000123506" + spaces(80);

  Conversion c = convert(BankFormat::agrotiki);
  EXPECT_EQ(c.bytes, expected);
  EXPECT_EQ(c.bytes.size(), 5u * 110);
  // The whole 1235.06, although the dialog holds a charge of 0.30.
  EXPECT_DOUBLE_EQ(c.totals.sent, 1235.06);
  EXPECT_DOUBLE_EQ(c.totals.charges, 0);
  EXPECT_FALSE(bank_format(BankFormat::agrotiki).shows_charges);
}

TEST_F(BankConverter, AgrotikiCodesAreTrimmedThenCut) {
  // Seven characters are cut to five; a short code shortens every record.
  Conversion seven = convert(BankFormat::agrotiki);
  EXPECT_EQ(seven.bytes.substr(0, 16), "1" "43" "12345" "10012025");
  context_.service.customer_code = "123    ";
  context_.service.contract_number = "42  ";
  Conversion shorter = convert(BankFormat::agrotiki);
  EXPECT_EQ(shorter.bytes.substr(0, 14), "1" "43" "123" "10012025");
  EXPECT_EQ(shorter.bytes.substr(108, 6), "2" "123" "42");
  // The customer code is two short of 5, so header and trailer have 108 characters; the details
  // lose two more to the contract number and have 106.
  EXPECT_EQ(shorter.bytes.size(), 108u + 3 * 106 + 108);
}

// Every amount field of every format refuses what it cannot hold rather than cut its high
// digits: EuroBank's and Alpha Bank's details hold 10 digits of cents, Αγροτική's 13,
// Πειραιώς's 15.
TEST_F(BankConverter, EveryFormatRefusesAnAmountWiderThanItsField) {
  // An amount the field still holds, the first one tried that it does not, and the field's width
  // in digits.
  struct Case {
    BankFormat bank;
    double fits, too_wide;
    int width;
  };
  // Amounts are counted in cents: 99999999.99 is ten digits and 100000000.00 is eleven. A charge
  // of even one cent would bring the latter back within the field, so these rows need a dialog
  // without a charge.
  const std::vector<Case> cases = {
      {BankFormat::eurobank, 99999999.99, 100000000.00, 10},
      {BankFormat::alpha, 99999999.99, 100000000.00, 10},
      {BankFormat::agrotiki, 99999999999.99, 100000000000.00, 13},
      {BankFormat::piraeus, 1000000000000.00, 10000000000000.00, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // One entry keeps its account and names from the sample, so only the amount can cause a
    // refusal.
    list_.entries.resize(1);
    list_.entries[0].amount = c.fits;
    EXPECT_NO_THROW(convert(c.bank));
    list_.entries[0].amount = c.too_wide;
    try {
      convert(c.bank);
      ADD_FAILURE() << "no refusal";
    } catch (const BankFileRefused& e) {
      // The message must name the width, as in "(10 ", which ties the refusal to the field under
      // test.
      EXPECT_NE(std::string(e.what()).find("(" + std::to_string(c.width) + " "), std::string::npos)
          << e.what();
    }
  }
}

TEST_F(BankConverter, ListWithoutEmployeesGivesHeadersOnly) {
  list_ = BankList{};
  EXPECT_EQ(convert(BankFormat::eurobank).bytes.size(), 139u);
  // The count includes the charges record even when nobody is paid.
  EXPECT_EQ(convert(BankFormat::piraeus).bytes.substr(60, 5), "00001");
  EXPECT_EQ(convert(BankFormat::alpha).bytes.size(), 2u * 82);
  Conversion agrotiki = convert(BankFormat::agrotiki);
  EXPECT_EQ(agrotiki.bytes.size(), 2u * 110);
  // The trailer is written as well, with a count of zero.
  EXPECT_EQ(agrotiki.bytes.substr(110, 15), "3" "43" "12345" "0000000");
  EXPECT_EQ(agrotiki.totals.employees, 0);
}

}  // namespace
}  // namespace payroll
