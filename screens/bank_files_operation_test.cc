/*
 * Drives the bank files operation with scripted keys and checks the folder, the service left
 * chosen, the screens and the payment file. Where a screen must be seen as it stands, the script
 * stops short: the next read throws OutOfKeys and the expectations look at what was drawn by then.
 * The clocks are fixed because the dates offered depend on today.
 */
#include "screens/bank_files_operation.h"

#include <gtest/gtest.h>

#include "store/subpay_office_testing.h"
#include "exports/bank_test_list.h"
#include "exports/xml_testing.h"
#include "platform/keys.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

using keys::kEnter;
using keys::kEsc;
using keys::kUp;

// Today is 10/01/2025 and the payroll month February 2025.
class BankFilesOperation : public ::testing::Test {
 protected:
  BankFilesOperation() : clock_(Date{10, 1, 2025}) {
    ts_.write_services({"1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"_cp, "2ο ΔΗΜ.ΣΧΟΛΕΙΟ"_cp});
    ts_.session.run.pay_month = 2;
    ts_.session.run.pay_year = 2025;
    // Only the first service gets a list, which leaves the second as the case without files.
    write_whole_file(ts_.in_folder("prints/SCH1.el1"), testing::sample_bank_list());
  }
  // Keys left over would mean the operation returned too early; too few would throw OutOfKeys and
  // fail the test.
  void run() {
    bank_list_files(ts_.session, clock_);
    EXPECT_EQ(ts_.t.term.keys_left(), 0u);
  }
  // The newline after each row keeps a search from matching across two rows.
  std::string screen_text() {
    std::string all;
    for (int row = 1; row <= 25; ++row) all += ts_.t.term.row_text(row) + "\n";
    return all;
  }

  TestSession ts_;
  FixedClock clock_;
};

TEST_F(BankFilesOperation, ShowsTheChosenServicesFilesUntilEscAtTheServiceChoice) {
  const std::string folder = ts_.mapper.current_folder();
  ts_.t.term.type("1").press({kEnter, kEsc});  // the screen of SCH1, left with Esc
  ts_.t.term.type("2").press(kEnter);          // SCH2 has no file: told, then back
  ts_.t.term.press('x');
  ts_.t.term.press(kEsc);
  run();
  // Both services were visited, each visit entering "prints" and leaving by "..", so an unbalanced
  // change would show here.
  EXPECT_EQ(ts_.mapper.current_folder(), folder);
  EXPECT_EQ(ts_.session.run.service_code, "SCH2");
}

TEST_F(BankFilesOperation, TheBankMenuOffersTheDebitDateOfTheRule) {
  ts_.t.term.type("1").press({kEnter, 'B', kEnter});  // EuroBank's dialog
  EXPECT_THROW(bank_list_files(ts_.session, clock_), OutOfKeys);
  EXPECT_NE(screen_text().find("Ημερομηνία Χρέωσης  :  16/01/2025"), std::string::npos)
      << screen_text();
  EXPECT_NE(screen_text().find("1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ"), std::string::npos);
}

// subpay's "Αρχείο Καταστάσεων": its service's bank list among the files, and the SEPA
// transfer of the bank menu paying from its 400-byte records.
TEST(SubstitutesBankFiles, ListsTheBankListAndItsSepaTransferReadsTheSubstitutesRecords) {
  TestSession ts(Program::subpay);
  ts.write_service_records({testing::substitutes_service("12345")});
  std::string eap;
  // The records are joined with no separator, as the reader finds them by their fixed length.
  for (const SubpayRecord& r : testing::padded_substitutes()) eap.append(r.bytes().begin(), r.bytes().end());
  write_whole_file(ts.in_folder("ANA1.eap"), eap);
  write_whole_file(ts.in_folder("mhtr/ANA1.mtr"), std::string(3 * 5875, '\0'));
  // The spaces in this IBAN must be gone in the XML, where it is expected as
  // DE89370400440532013000.
  write_whole_file(ts.in_folder("iban.csv"), "222222222;DE89 3704 0044 0532 0130 00\n");
  write_whole_file(ts.in_folder("prints/ANA1.el1"), testing::substitutes_bank_list());
  ts.session.installation.sepa_debtor_iban = "GR1601101250000000012300695";
  ts.session.run.pay_month = 1;
  ts.session.run.pay_year = 2026;
  FixedClock clock(DateTime{{10, 1, 2026}, 9, 30, 0});
  ts.t.term.type("1").press(kEnter);
  // This first run stops at the file screen; the second call below starts again from the service
  // choice.
  EXPECT_THROW(bank_list_files(ts.session, clock), OutOfKeys);
  EXPECT_EQ(ts.t.text(28, 2, 23), "ΑΝΑΠΛΗΡΩΤΕΣ Π.Ε. ΑΘΗΝΩΝ");
  EXPECT_EQ(ts.t.text(7, 3, 22), " .el1  ΙΑΝΟΥΑΡΙΟΣ 2026");
  // B, up to the last bank, " SEPA      ", and its dialog's " Συνέχεια..": the summary.
  ts.t.term.type("1").press({kEnter, 'B', kUp, kEnter, kEnter});
  // The summary is waiting for a key when the script runs out, and the payment file is already
  // written by then.
  EXPECT_THROW(bank_list_files(ts.session, clock), OutOfKeys);
  EXPECT_EQ(ts.t.text(22, 9, 12), "  Ατομα : 2 ");
  EXPECT_EQ(ts.t.text(22, 10, 24), "  Συνολικό Ποσό : 628.01");
  EXPECT_EQ(ts.t.text(22, 12, 22), "   prints\\ANA1-el1.xml");
  const std::string file = read_whole_file(ts.in_folder("prints/ANA1-el1.xml"));
  // Matching from the name through to the IBAN ties the account to this payee; the IBAN alone
  // could be found elsewhere in the file.
  EXPECT_NE(file.find("<Nm>NIKA MARIA</Nm>\n        </Cdtr>\n        <CdtrAcct>\n          <Id>\n"
                      "            <IBAN>GR1601101250000000012300695</IBAN>"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("<Nm>KONSTANTINOPOYLOS ELENI</Nm>\n        </Cdtr>\n        <CdtrAcct>\n          <Id>\n"
                      "            <IBAN>DE89370400440532013000</IBAN>"),
            std::string::npos);
  // The schema covers the structure of the whole file, which the two searches leave unchecked.
  EXPECT_TRUE(testing::xmllint_validates(file, PAYROLL_SOURCE_DIR "/tests/schemas/pain.001.001.03.xsd"));
}

}  // namespace
}  // namespace payroll
