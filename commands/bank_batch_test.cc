/*
 * Runs whole bank conversions against small installations written to a temporary folder, then
 * compares status, console text and payment file with values worked out by hand. Each fixture
 * writes its files in its constructor and fixes the clock, and its run() helper puts "--bank" in
 * front of the arguments and keeps both output streams for the checks. SepaBatch adds staff, IBANs
 * and an office account to the BankBatch installation, while SubstitutesBank repeats the main
 * cases for the other program. File contents are compared in CP737 bytes, and SEPA text in Latin
 * letters.
 */
#include "commands/bank_batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "store/subpay_office_testing.h"
#include "core/base/cp737.h"
#include "core/records/services_record.h"
#include "exports/bank_test_list.h"
#include "exports/xml_testing.h"
#include "platform/testing_temp_folder.h"
#include "store/staff_file.h"

namespace payroll {
namespace {

std::string spaces(int n) { return std::string(n, ' '); }
std::string zeros(int n) { return std::string(n, '0'); }

// The text goes into the record as given, so a caller that wants blank padding, as in "SCH1
// ", must write the blanks itself.
ServicesRecord service(std::string_view file_name, std::string_view debit_account,
                       std::string_view customer_code, std::string_view contract_number) {
  ServicesRecord r;
  r.set_title("1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp);
  r.set_file_name(file_name);
  r.set_debit_account(debit_account);
  r.set_customer_code(customer_code);
  r.set_contract_number(contract_number);
  return r;
}

// The services list is the records' bytes end to end, with no heading or separator, in the order
// given.
std::string bytes_of(const std::vector<ServicesRecord>& records) {
  std::string bytes;
  for (const ServicesRecord& r : records) bytes.append(r.bytes().begin(), r.bytes().end());
  return bytes;
}

// An installation whose teaching services list holds SCH1 as the services card leaves it,
// every field padded with blanks to its width, after another service; the administrative
// one has SCH1 with other codes. SCH1's bank list lies in sxoleia/prints. Today is 10/01/2025.
class BankBatch : public ::testing::Test {
 protected:
  BankBatch() {
    // SCH1 comes second, so a lookup that merely took the first record would show SCH2's codes.
    dir_.write("sxoleia/sxoleia.dat",
               bytes_of({service("SCH2      ", "99999999999999999999", "7777777", "7777"),
                         service("SCH1      ", "12345678901234      ", "12345  ", "0042")}));
    dir_.write("dioik/sxoleia.dat", bytes_of({service("SCH1", "ADMIN", "ADM", "9")}));
    dir_.write("sxoleia/prints/SCH1.el1", testing::sample_bank_list());
  }
  int run(std::vector<std::string> arguments) {
    // Cleared on each run, so a test that runs several commands sees only the last one's text.
    out_.str("");
    err_.str("");
    // The flag goes first and the caller's first argument becomes its value: {"eurobank", ...} is
    // read as --bank eurobank.
    arguments.insert(arguments.begin(), "--bank");
    return run_bank_batch(arguments, Program::permpay, dir_.path(), out_, err_, clock_);
  }
  std::string list() const { return dir_ / "sxoleia/prints/SCH1.el1"; }

  testing::TempFolder dir_;
  FixedClock clock_{Date{10, 1, 2025}};
  std::ostringstream out_, err_;
};

// Header: K (the customer code's 7 characters, blanks included), the payroll number in 6
// digits, "H", the debit account's 20 characters, 3 employees, 1234.26 + 0.20 + 0.30 sent
// in cents(13), the debit date, "00", the reason, the fixed fields. Details: K, P, the
// sequence number, "D", "00260", the account, "000", the amount sent in cents(10), fillers.
TEST_F(BankBatch, EuroBankFileCarriesTheCardsCustomerCodeAndDebitAccount) {
  // ASSERT rather than EXPECT, since comparing the file means nothing after a failed run; the
  // error text is printed instead.
  ASSERT_EQ(run({"eurobank", "--list", list(), "--payroll-number", "12", "--debit-date",
                 "16/01/2025", "--reason", "ΜΙΣΘΟΔΟΣΙΑ", "--charge", "0.30", "--output",
                 dir_ / "F0000012.606"}), 0) << err_.str();
  // The trailing blanks count: 7 characters of customer code and 6 digits of payroll number make
  // the 13 that start every record here.
  const std::string kp = "12345  " "000012";
  // The charge of 0.30 comes off 1234.56 only; 0.20 and 0.30 are not above it and are sent whole,
  // so the total is 1234.76. The reason's 10 letters and 20 blanks fill a field of 30.
  std::string expected = kp + "H" + "12345678901234      " + "00003" + "0000000123476" +
                         "20250116" + "00" + std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp) + spaces(20) +
                         zeros(18) + "077" + std::string("Α/θμια Εκπ"_cp) + zeros(14) + "\r\n";
  // Each record ends in CR LF; before it the header has 137 characters and a detail 113, so the
  // records differ in length.
  const std::string tail = "00" + spaces(30) + zeros(18) + spaces(10) + "\r\n";
  expected += kp + "000001" + "D" + "00260" + "012345678901234" + "000" + "0000123426" + tail;
  expected += kp + "000002" + "D" + "00260" + "987654321098765" + "000" + "0000000020" + tail;
  expected += kp + "000003" + "D" + "00260" + "111122223333444" + "000" + "0000000030" + tail;
  EXPECT_EQ(dir_.read("F0000012.606"), expected);
  // The total is what is sent, and with the 0.30 kept back it gives the list's 1235.06. A file
  // outside the current folder is named by its last folder and its own name, joined with a
  // backslash.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1234.76\n Κρατήσεις : 0.30\nΑρχεία:\n  " +
                           std::filesystem::path(dir_.path()).filename().string() + "\\F0000012.606\n");
}

// C is the customer code without its trailing blanks (5 characters here), S the contract
// number; today's date in the header, the debit date in every detail, the list's amounts
// sent whole.
TEST_F(BankBatch, AgrotikiFileCarriesTheCardsCustomerCodeAndContractNumber) {
  ASSERT_EQ(run({"agrotiki", "--list", list(), "--debit-date", "13/01/2025", "--output",
                 dir_ / "pay.dat"}), 0) << err_.str();
  // The last 24 characters of a detail, with the debit date in the middle; the reversed digits of
  // 13/01/2025 used by the other bank do not apply here.
  const std::string end = spaces(14) + "13012025" + spaces(2);
  // Adjacent literals join before the +, which keeps the fields apart for the reader. Header,
  // details and trailer are 110 characters each with a five-character customer code, and no line
  // end separates them.
  std::string expected = "1" "43" "12345" "10012025" + spaces(94);
  // The account is cut to its first 13 characters: 012345678901234 becomes 0123456789012. Surname
  // and first name take 20 and 6 characters.
  expected += "2" "12345" "0042" "0123456789012" + spaces(20) + "EUR" + "0000000123456" + "3" +
              std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp) + spaces(8) + std::string("ΓΙΩΡΓ "_cp) + end;
  expected += "2" "12345" "0042" "9876543210987" + spaces(20) + "EUR" + "0000000000020" + "3" +
              std::string("ΝΙΚΑ"_cp) + spaces(16) + std::string("ΜΑΡΙΑ "_cp) + end;
  // The list shows no first name for the third employee, so those 6 characters stay blank.
  expected += "2" "12345" "0042" "1111222233334" + spaces(20) + "EUR" + "0000000000030" + "3" +
              std::string("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp) + spaces(3) + spaces(6) + end;
  // The trailer counts the 3 details in 7 digits and sums them in 15: 1234.56 + 0.20 + 0.30 =
  // 1235.06, in cents.
  expected += "3" "43" "12345" "0000003" "000000000123506" + spaces(80);
  EXPECT_EQ(dir_.read("pay.dat"), expected);
}

// With --service the list may lie anywhere and have any name: neither "elsewhere" nor "list"
// points to a service. The code is matched without regard to case, as "sch1" finds SCH1.
TEST_F(BankBatch, ServiceNamedByItsCodeInTheWorkingFolderOfTheStaffKind) {
  dir_.write("elsewhere/list.el1", testing::sample_bank_list());
  const std::string elsewhere = dir_ / "elsewhere/list.el1";
  ASSERT_EQ(run({"agrotiki", "--list", elsewhere, "--service", "sch1", "--output", dir_ / "t.dat"}), 0)
      << err_.str();
  // The header takes characters 0 to 109, so the first detail starts at 110: its type, the
  // customer code and the contract number of the teaching card.
  EXPECT_EQ(dir_.read("t.dat").substr(110, 10), "2" "12345" "0042");
  ASSERT_EQ(run({"agrotiki", "--list", elsewhere, "--service", "SCH1", "--admin", "--output",
                 dir_ / "a.dat"}), 0) << err_.str();
  // A three-character code shortens the header to 108 characters.
  EXPECT_EQ(dir_.read("a.dat").substr(108, 5), "2" "ADM" "9");
}

TEST_F(BankBatch, AListWhoseServiceIsNotInTheServicesListWritesNothing) {
  dir_.write("sxoleia/prints/SCH9.el1", testing::sample_bank_list());
  dir_.write("elsewhere/SCH1.el1", testing::sample_bank_list());
  // The arguments lack --output, which the loop adds, and the message is the expected first error
  // line without its "--bank: " prefix.
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // In turn: a list in the right folder whose name is no service, a code that is no service, and a
  // list whose folder's parent holds no services list. In the last one the folder above
  // "elsewhere" is the installation folder itself, hence the path without "sxoleia". The / binds
  // before the +, so each message ends with or contains a full path.
  const std::vector<Case> cases = {
      {{"alpha", "--list", dir_ / "sxoleia/prints/SCH9.el1"},
       "no service SCH9 in the services list " + dir_ / "sxoleia/sxoleia.dat"},
      {{"alpha", "--list", list(), "--service", "SCH3"},
       "no service SCH3 in the services list " + dir_ / "sxoleia/sxoleia.dat"},
      {{"alpha", "--list", dir_ / "elsewhere/SCH1.el1"},
       "Δε βρίσκω το αρχείο: " + dir_ / "sxoleia.dat" +
           " (a list outside a working folder's prints folder needs --service CODE [--admin])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--output", dir_ / "bank"});
    EXPECT_EQ(run(arguments), 2);
    // Only the first line is compared, so text printed after the message does not matter to this
    // test.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "--bank: " + c.message);
    // The service is looked up before the output is opened, so a refused one leaves no empty file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "bank"));
  }
}

// The identifiers of the installation, not the built-in ones, reach the payment file: the
// Αγροτική header is "1", the bank code, the customer code and the date.
TEST_F(BankBatch, TheInstallationsBankIdentifiersReachThePaymentFile) {
  // The other tests, without a settings file, expect "143" at the start of this header; here 43
  // gives way to 77.
  dir_.write("installation.conf", "agrotiki_code = 77\n");
  ASSERT_EQ(run({"agrotiki", "--list", list(), "--output", dir_ / "pay.dat"}), 0) << err_.str();
  EXPECT_EQ(dir_.read("pay.dat").substr(0, 3), "177");
}

TEST_F(BankBatch, ABadSettingsFileFailsTheJob) {
  dir_.write("installation.conf", "no equals sign here\n");
  // The settings are read before the arguments, so it does not matter that the list "x" does not
  // exist. The status is 1, a file that does not read, and not the 2 of bad arguments.
  EXPECT_EQ(run({"agrotiki", "--list", "x"}), 1);
  EXPECT_NE(err_.str().find("installation.conf"), std::string::npos);
}

// The SEPA transfer of the same list. SCH1's staff: the three employees of the list, with
// the names and accounts the list shows; iban.csv gives the first one a German account, the
// others are paid into the Greek IBAN of their record. The office's account is set.
class SepaBatch : public BankBatch {
 protected:
  SepaBatch() {
    // The first employee has an IBAN in the record as well, so the German one in the result shows
    // that iban.csv takes precedence. Record IBANs are 25 characters, without the country letters.
    const std::vector<EmployeeRecord> staff = {
        employee(1, "ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, "012345678901234", "123456783",
                 "1601101250000000012300695"),
        employee(2, "ΝΙΚΑ"_cp, "ΜΑΡΙΑ"_cp, "987654321098765", "012345678",
                 "1601101250000000012300695"),
        employee(3, "ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp, "ΑΝΝΑ"_cp, "111122223333444", "222222222",
                 "3701101250000000012300123"),
    };
    dir_.write("sxoleia/SCH1.eap", employee_file_bytes(staff));
    // The register is made for as many employees as the staff file holds.
    dir_.write("sxoleia/mhtr/SCH1.mtr", register_file_bytes(staff.size()));
    // This form has a heading row, quoted fields and an IBAN in groups of four; a later test uses
    // bare fields without a heading. The tax id in the first column ties a row to its employee.
    dir_.write("sxoleia/iban.csv", "\"ΑΦΜ\";\"IBAN\"\r\n\"123456783\";\"DE89 3704 0044 0532 0130 00\"\r\n");
    dir_.write("installation.conf",
               "sepa_debtor_name = ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ\nsepa_debtor_iban = GR16 0110 1250 0000 0001 2300 695\n"
               "sepa_debtor_bic = ETHNGRAA\n");
    // The time matters here, since the message id and the creation time are built from it to the
    // second.
    clock_.set({{10, 1, 2025}, 9, 30, 5});
  }
  // Names are CP737 text, and `iban` is the record's own form without "GR".
  static EmployeeRecord employee(int order, std::string_view surname, std::string_view first_name,
                                 std::string_view account, std::string_view tax_id,
                                 std::string_view iban) {
    EmployeeRecord r;
    r.set_list_order(static_cast<std::uint16_t>(order));
    r.set_surname(surname);
    r.set_first_name(first_name);
    r.set_bank_account(account);
    r.set_tax_id(tax_id);
    r.set_iban(iban);
    return r;
  }
  // Builds one complete transfer with its indentation, so that a comparison is exact to the byte.
  // The list's name and the month are fixed, so it suits only SCH1.el1 for January 2025; `n`
  // counts from 1 in list order.
  std::string transfer(int n, std::string_view amount, std::string_view name, std::string_view iban) {
    return "      <CdtTrfTxInf>\n"
           "        <PmtId>\n"
           "          <EndToEndId>SCH1-el1-" + std::to_string(n) + "</EndToEndId>\n"
           "        </PmtId>\n"
           "        <Amt>\n"
           "          <InstdAmt Ccy=\"EUR\">" + std::string(amount) + "</InstdAmt>\n"
           "        </Amt>\n"
           "        <Cdtr>\n"
           "          <Nm>" + std::string(name) + "</Nm>\n"
           "        </Cdtr>\n"
           "        <CdtrAcct>\n"
           "          <Id>\n"
           "            <IBAN>" + std::string(iban) + "</IBAN>\n"
           "          </Id>\n"
           "        </CdtrAcct>\n"
           "        <RmtInf>\n"
           "          <Ustrd>IANOYARIOS 2025</Ustrd>\n"
           "        </RmtInf>\n"
           "      </CdtTrfTxInf>\n";
  }
};

// Amounts as the list has them, no charge kept back: 1234.56 + 0.20 + 0.30 = 1235.06. The
// names are the records' whole names; the first IBAN comes from iban.csv (its blanks gone),
// the others are "GR" and the record's 25 characters.
TEST_F(SepaBatch, TransferFileBesideTheList) {
  ASSERT_EQ(run({"sepa", "--list", list(), "--debit-date", "16/01/2025"}), 0) << err_.str();
  // Without --output the file goes beside the list, and the dot of SCH1.el1 becomes a hyphen:
  // SCH1-el1.xml.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1235.06\nΑρχεία:\n  prints\\SCH1-el1.xml\n");
  const std::string file = dir_.read("sxoleia/prints/SCH1-el1.xml");
  // The message id joins the list's name to the clock's date and time: 10/01/2025 09:30:05 gives
  // 20250110093005. Count and sum repeat the list's totals.
  const std::string header =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\n"
      "  <CstmrCdtTrfInitn>\n"
      "    <GrpHdr>\n"
      "      <MsgId>SCH1-el1-20250110093005</MsgId>\n"
      "      <CreDtTm>2025-01-10T09:30:05</CreDtTm>\n"
      "      <NbOfTxs>3</NbOfTxs>\n"
      "      <CtrlSum>1235.06</CtrlSum>\n";
  EXPECT_EQ(file.substr(0, header.size()), header);
  // The payment block's id is the message id with "-1" added, and its count and sum equal those of
  // the header, as all three transfers are in this one block.
  EXPECT_NE(file.find("      <PmtInfId>SCH1-el1-20250110093005-1</PmtInfId>\n"
                      "      <PmtMtd>TRF</PmtMtd>\n"
                      "      <NbOfTxs>3</NbOfTxs>\n"
                      "      <CtrlSum>1235.06</CtrlSum>\n"),
            std::string::npos);
  EXPECT_NE(file.find("      <ReqdExctnDt>2025-01-16</ReqdExctnDt>\n"), std::string::npos);
  EXPECT_NE(file.find("          <IBAN>GR1601101250000000012300695</IBAN>\n"), std::string::npos);
  // Greek letters are written in Latin ones. The first names are whole, GIORGOS and ANNA, although
  // the list cuts the one to ΓΙΩΡΓ and leaves the other out, so they must come from the staff
  // records.
  const std::string transfers =
      transfer(1, "1234.56", "PAPADOPOYLOS GIORGOS", "DE89370400440532013000") +
      transfer(2, "0.20", "NIKA MARIA", "GR1601101250000000012300695") +
      transfer(3, "0.30", "KONSTANTINOPOYLOS ANNA", "GR3701101250000000012300123") +
      "    </PmtInf>\n  </CstmrCdtTrfInitn>\n</Document>\n";
  // Without this check a file that is too short would make the subtraction below wrap round, and
  // substr would throw.
  ASSERT_GE(file.size(), transfers.size());
  EXPECT_EQ(file.substr(file.size() - transfers.size()), transfers);
  // The schema also covers the parts between header and transfers that are not compared literally.
  EXPECT_TRUE(testing::xmllint_validates(file, PAYROLL_SOURCE_DIR "/tests/schemas/pain.001.001.03.xsd"));
}

// Every employee without a valid IBAN is listed, and no file is written, not even an old one
// replaced.
TEST_F(SepaBatch, EmployeesWithoutAValidIbanAreListedAndNothingIsWritten) {
  dir_.write("sxoleia/iban.csv",
             "123456783;GR17 0110 1250 0000 0001 2300 695\n222222222;GR37 011A 1250 0000 0001 2300 123\n");
  dir_.write("sxoleia/prints/SCH1-el1.xml", "old");
  StaffFile staff = open_host_staff_file(dir_.path() + "/sxoleia", "SCH1");
  // Records are numbered from 0, so 1 is the second employee. She has no row in this iban.csv, and
  // with the record's IBAN cleared no source is left.
  EmployeeRecord maria = staff.read(1);
  maria.set_iban("");
  staff.write(1, maria);
  EXPECT_EQ(run({"sepa", "--list", list(), "--debit-date", "16/01/2025"}), 1);
  // Line numbers 5 to 7 are those of the bank list, and the names are as printed there, cut or
  // without a first name. The whole error text is compared: one refusal with all three problems,
  // not just the first.
  EXPECT_EQ(err_.str(),
            "--bank: το αρχείο SEPA δεν γράφτηκε:\n"
            "  γραμμή 5: ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓ: IBAN GR1701101250000000012300695 (iban.csv γραμμή 1): "
            "λάθος ψηφία ελέγχου\n"
            "  γραμμή 6: ΝΙΚΑ ΜΑΡΙΑ: χωρίς IBAN στο iban.csv ή στην καρτέλα\n"
            "  γραμμή 7: ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ: IBAN GR37011A1250000000012300123 (iban.csv γραμμή 2): "
            "γράμμα ή ψηφίο σε λάθος θέση\n");
  // The problems are found before the output is replaced, so the earlier file keeps its contents.
  EXPECT_EQ(dir_.read("sxoleia/prints/SCH1-el1.xml"), "old");
  EXPECT_EQ(out_.str(), "");
}

TEST_F(SepaBatch, OfficeAccountNotSetAndMissingDate) {
  // An empty settings file reads without error but leaves the office's account unset, which is a
  // refusal with status 1.
  dir_.write("installation.conf", "");
  EXPECT_EQ(run({"sepa", "--list", list(), "--debit-date", "16/01/2025"}), 1);
  EXPECT_EQ(err_.str(), "--bank: το αρχείο SEPA δεν γράφτηκε:\n"
                        "  ο λογαριασμός χρέωσης δεν έχει οριστεί (sepa_debtor_iban)\n");
  // The missing date is reported although the account is still unset, because flags are checked
  // before the list and the accounts are looked at.
  EXPECT_EQ(run({"sepa", "--list", list()}), 2);
  EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "--bank: --debit-date is missing");
  // A SEPA transfer keeps no charge back, so the flag is refused as a bad argument even with a
  // valid amount.
  EXPECT_EQ(run({"sepa", "--list", list(), "--debit-date", "16/01/2025", "--charge", "1"}), 2);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "sxoleia/prints/SCH1-el1.xml"));
}


// subpay converts its own bank lists: the card of the service in its working folders
// (anapl, with --admin danapl), and for SEPA its 400-byte records. The list is the two
// substitutes' first instalments, 378.01 and 250.00, each less the 0.30 charge.
class SubstitutesBank : public ::testing::Test {
 protected:
  SubstitutesBank() { testing::write_substitutes_office(dir_); }
  // Works as the helper of BankBatch does, but as Program::subpay, which makes the lookups use
  // that program's working folders and record layout.
  int run(std::vector<std::string> arguments) {
    out_.str("");
    err_.str("");
    arguments.insert(arguments.begin(), "--bank");
    return run_bank_batch(arguments, Program::subpay, dir_.path(), out_, err_, clock_);
  }
  std::string list() const { return dir_ / "anapl/prints/ANA1.el1"; }

  testing::TempFolder dir_;
  FixedClock clock_{Date{10, 1, 2026}};
  std::ostringstream out_, err_;
};

TEST_F(SubstitutesBank, EuroBankFileCarriesTheCardOfSubpaysWorkingFolder) {
  ASSERT_EQ(run({"eurobank", "--list", list(), "--payroll-number", "12", "--debit-date",
                 "16/01/2026", "--reason", "ΜΙΣΘΟΔΟΣΙΑ", "--charge", "0.30", "--output",
                 dir_ / "F0000012.606"}), 0) << err_.str();
  const std::string kp = "12345  " "000012";
  // Both amounts are above the charge, so it is taken twice: 377.71 + 249.70 = 627.41 sent and
  // 0.60 kept back.
  std::string expected = kp + "H" + "55555555555555      " + "00002" + "0000000062741" +
                         "20260116" + "00" + std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp) + spaces(20) +
                         zeros(18) + "077" + std::string("Α/θμια Εκπ"_cp) + zeros(14) + "\r\n";
  const std::string tail = "00" + spaces(30) + zeros(18) + spaces(10) + "\r\n";
  expected += kp + "000001" + "D" + "00260" + "012345678901234" + "000" + "0000037771" + tail;
  expected += kp + "000002" + "D" + "00260" + "111122223333444" + "000" + "0000024970" + tail;
  EXPECT_EQ(dir_.read("F0000012.606"), expected);
  EXPECT_EQ(out_.str(), " Ατομα : 2\n Συνολικό Ποσό : 627.41\n Κρατήσεις : 0.60\nΑρχεία:\n  " +
                           std::filesystem::path(dir_.path()).filename().string() + "\\F0000012.606\n");

  // The administrative staff's card, by the service's code.
  ASSERT_EQ(run({"eurobank", "--list", list(), "--service", "ana1", "--admin", "--output",
                 dir_ / "admin.606"}), 0) << err_.str();
  // The list still lies in anapl/prints, but the code with --admin decides the card. The first 7
  // characters are its customer code, padded with two blanks.
  EXPECT_EQ(dir_.read("admin.606").substr(0, 7), "99999  ");
}

TEST_F(SubstitutesBank, SepaTransfersPayTheSubstitutesIbans) {
  // Only one of the two substitutes has a row here, so one run covers both sources: iban.csv for
  // her and the record's IBAN for the other.
  dir_.write("anapl/iban.csv", "222222222;DE89 3704 0044 0532 0130 00\n");
  // No sepa_debtor_name is given, and the transfer is still written and still fits the schema.
  dir_.write("installation.conf",
             "sepa_debtor_iban = GR16 0110 1250 0000 0001 2300 695\nsepa_debtor_bic = ETHNGRAA\n");
  ASSERT_EQ(run({"sepa", "--list", list(), "--debit-date", "16/01/2026"}), 0) << err_.str();
  // The sum is 378.01 + 250.00, with no charge taken off, unlike the 627.41 of the payment file
  // above.
  EXPECT_EQ(out_.str(), " Ατομα : 2\n Συνολικό Ποσό : 628.01\nΑρχεία:\n  prints\\ANA1-el1.xml\n");
  const std::string file = dir_.read("anapl/prints/ANA1-el1.xml");
  // One unbroken piece from amount to IBAN, so an amount or account paired with the wrong person
  // would not match.
  EXPECT_NE(file.find("          <InstdAmt Ccy=\"EUR\">378.01</InstdAmt>\n"
                      "        </Amt>\n"
                      "        <Cdtr>\n"
                      "          <Nm>NIKA MARIA</Nm>\n"
                      "        </Cdtr>\n"
                      "        <CdtrAcct>\n"
                      "          <Id>\n"
                      "            <IBAN>GR1601101250000000012300695</IBAN>\n"),
            std::string::npos) << file;
  EXPECT_NE(file.find("          <Nm>KONSTANTINOPOYLOS ELENI</Nm>\n"
                      "        </Cdtr>\n"
                      "        <CdtrAcct>\n"
                      "          <Id>\n"
                      "            <IBAN>DE89370400440532013000</IBAN>\n"),
            std::string::npos) << file;
  EXPECT_TRUE(testing::xmllint_validates(file, PAYROLL_SOURCE_DIR "/tests/schemas/pain.001.001.03.xsd"));
}

}  // namespace
}  // namespace payroll
