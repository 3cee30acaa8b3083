#include "screens/register_printouts_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/base/cp737.h"
#include "pdf/pdf_testing.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/testing_write_protect.h"
#include "reports/register/register_printouts_testing.h"
#include "shell/employee_selection.h"
#include "shell/session_testing.h"
#include "store/staff_file.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;

struct RegisterPrintoutsMenuTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    const std::vector<EmployeeRecord> staff = {testing::person("ΑΛΦΑ", "Α"), testing::person("ΒΗΤΑ", "Β")};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    RegisterRecord first, second;
    testing::post(first, 1, {{14, 100}, {35, 40}, {42, 60}, {43, 30}, {44, 30}});
    testing::post(second, 13, {{0, 321}, {14, 321}});
    std::string bytes;
    for (const RegisterRecord* r : {&first, &second})
      bytes.append(reinterpret_cast<const char*>(r->bytes().data()), r->bytes().size());
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), bytes);
    ts.session.run.pay_month = 2;
    ts.session.run.pay_year = 2011;
  }
  // Menu item `item`, then the output moved from the screen to a file.
  void choose_to_file(int item) {
    for (int i = 1; i < item; ++i) ts.t.term.press(kDown);
    ts.t.term.press(kEnter);
    ts.t.term.press({kHome, kEnter, kHome, kEnter});  // Οθόνη -> Εκτυπωτής -> Αρχείο
  }
  std::string printed(const char* name) {
    return cp737_to_utf8(read_whole_file(ts.in_folder(std::string("prints/") + name)));
  }
  TestSession ts;
};

TEST_F(RegisterPrintoutsMenuTest, YearCertificatesOfAllIntoTheirFile) {
  choose_to_file(3);
  ts.t.term.press(kEnter);                // Συνέχεια..
  ts.t.term.type("1").press(kEnter);      // the service
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 2 ");
  EXPECT_EQ(ts.t.text(23, 10, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 11, 18), "  prints\\SCH1.beb ");
  const std::string text = printed("SCH1.beb");
  EXPECT_NE(text.find("που καταβλήθηκαν απο 1/1/2010 έως 31/12/2010"), std::string::npos);
  EXPECT_EQ(text.find("Επώνυμο: ΑΛΦΑ"), text.rfind("Επώνυμο: ΑΛΦΑ"));  // one page each
  EXPECT_NE(text.find("Επώνυμο: ΒΗΤΑ"), std::string::npos);
  EXPECT_EQ(ts.session.output.output_choice, 2);
}

// On the printer model "PDF" the certificates' file has its PDF beside it, named in the
// summary after it: one page per certificate, the names and the year's amounts in it.
TEST_F(RegisterPrintoutsMenuTest, YearCertificatesWithTheirPdfOnThePrinterModelPdf) {
  ts.session.output.printer_model = static_cast<int>(PrinterModel::pdf);
  ts.session.printer_sequences = printer_sequences(PrinterModel::pdf);
  choose_to_file(3);
  ts.t.term.press(kEnter);                // Συνέχεια..
  ts.t.term.type("1").press(kEnter);      // the service
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 10, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 11, 18), "  prints\\SCH1.beb ");
  EXPECT_EQ(ts.t.text(23, 12, 22), "  prints\\SCH1.beb.pdf ");
  const std::string pdf = ts.in_folder("prints/SCH1.beb.pdf").string();
  EXPECT_EQ(testing::pdf_info(pdf).pages, 2);
  const std::string text = testing::pdf_text(pdf);
  for (const char* shown : {"Επώνυμο: ΑΛΦΑ", "Επώνυμο: ΒΗΤΑ", "που καταβλήθηκαν απο 1/1/2010 έως 31/12/2010"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

// Item 12: the payslips of the slot offered (January, the month before the payroll month)
// for all, one PDF per employee with the slot written: ΒΗΤΑ has only the Easter bonus.
TEST_F(RegisterPrintoutsMenuTest, PayslipsOfAMonthAsPdfFiles) {
  std::string employees = read_whole_file(ts.in_folder("SCH1.eap"));
  EmployeeRecord first(std::span(reinterpret_cast<const std::uint8_t*>(employees.data()), EmployeeRecord::kSize));
  first.set_tax_id("123456789");
  employees.replace(0, EmployeeRecord::kSize, reinterpret_cast<const char*>(first.bytes().data()), EmployeeRecord::kSize);
  write_whole_file(ts.in_folder("SCH1.eap"), employees);
  for (int i = 1; i < 12; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(11, 9, 24), " Μήνας      : ΙΑΝΟΥΑΡΙΟΣ");
  EXPECT_EQ(ts.t.text(11, 10, 18), " Κατάσταση  : Ολων");
  EXPECT_EQ(ts.t.text(11, 11, 17), " Ενα αρχείο : οχι");
  EXPECT_EQ(ts.t.text(11, 12, 11), " Συνέχεια..");

  for (int i = 1; i < 12; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter).press(kEnter);  // the item, then Συνέχεια..
  ts.t.term.type("1").press(kEnter);      // the service
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 1 ");
  EXPECT_EQ(ts.t.text(23, 10, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 11, 31), "  prints\\123456789-2011-01.pdf ");
  const std::string text = testing::pdf_text(ts.in_folder("prints/123456789-2011-01.pdf").string());
  EXPECT_NE(text.find("ΑΛΦΑ Α"), std::string::npos) << text;
  EXPECT_NE(text.find("ΙΑΝΟΥΑΡΙΟΣ 2011"), std::string::npos) << text;
}

// The Easter bonus certificate of the employee at α/α 2, picked from the employee file.
void expect_easter_certificate_of_the_second(RegisterPrintoutsMenuTest& test) {
  TestSession& ts = test.ts;
  test.choose_to_file(4);
  ts.t.term.press(kEnter);
  ts.t.term.type("1").press(kEnter);      // the service
  ts.t.term.press(keys::kBackspace).type("2").press(kEnter);  // the employee at α/α 2
  ts.t.term.type("13").press(kEnter);     // the Easter bonus
  ts.t.term.press(kEsc);                  // no more employees
  ts.t.term.press(kEnter);                // the summary
  ts.t.term.press(kEsc);
  register_printouts(ts.session);
  const std::string text = test.printed("SCH1.beb");
  EXPECT_NE(text.find("ο/η ΒΗΤΑ Β του"), std::string::npos);
  EXPECT_NE(text.find("ΔΩΡΟ ΠΑΣΧΑ 2011"), std::string::npos);
  EXPECT_NE(text.find("ΒΑΣΙΚΟΣ ΜΙΣΘΟΣ         321.00"), std::string::npos);
  EXPECT_EQ(text.find("ΑΛΦΑ"), std::string::npos);
}

TEST_F(RegisterPrintoutsMenuTest, CertificateOfOneSlotForAPickedEmployee) {
  expect_easter_certificate_of_the_second(*this);
}

// The printouts only read: an employee file and a register on read-only media print.
TEST_F(RegisterPrintoutsMenuTest, PrintsFromFilesThatCannotBeWritten) {
  const testing::WriteProtectedFile eap(ts.in_folder("SCH1.eap").string());
  const testing::WriteProtectedFile mtr(ts.in_folder("mhtr/SCH1.mtr").string());
  if (!eap.holds() || !mtr.holds()) GTEST_SKIP() << testing::kCannotWriteProtect;
  expect_easter_certificate_of_the_second(*this);
}

TEST_F(RegisterPrintoutsMenuTest, LoanStatementOfPickedEmployeesOnPaperIsRowsAlone) {
  choose_to_file(7);
  ts.t.term.press({kHome, kDown, kEnter});  // Κατάσταση: Ολων -> Ορισμένων
  ts.t.term.press(kEnter);
  ts.t.term.type("1").press(kEnter);      // the service
  ts.t.term.press(kEnter);                // the employee at α/α 1, as offered
  ts.t.term.press(kEsc);
  ts.t.term.press(kEnter);                // the summary
  ts.t.term.press(kEsc);
  register_printouts(ts.session);
  EXPECT_EQ(printed("SCH1.dmt"), "│ΑΛΦΑ Α" + std::string(22, ' ') + "│   40.00│\r\n");
}

TEST_F(RegisterPrintoutsMenuTest, AgrotikiFileOfAMonthOnTheDisketteFolderWithItsListing) {
  std::filesystem::create_directories(ts.root / "euro");
  ts.session.run.pay_month = 1;
  ts.session.output.output_choice = 2;
  for (int i = 0; i < 8; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);            // the Αγροτική file
  ts.t.term.press(kEnter);            // January, first half, as offered
  ts.t.term.type("1").press(kEnter);  // the service
  ts.t.term.press(kEnter);            // debit date and place as offered
  EXPECT_THROW(register_printouts(ts.session, FixedClock(DateTime{{20, 1, 2011}, 9, 0, 0})),
               OutOfKeys);            // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 11), " Ατομα : 1 ");
  EXPECT_EQ(ts.t.text(23, 10, 23), " Συνολικό Ποσό : 30.00 ");
  EXPECT_EQ(ts.t.text(23, 12, 18), "  prints\\SCH1.agr ");  // the listing, then the file
  EXPECT_EQ(ts.t.text(23, 13, 15), "  euro\\pay.dat ");
  const std::string file = read_whole_file(ts.root / "euro" / "pay.dat");
  EXPECT_EQ(file.size(), 105u + 101u + 105u);  // header, one employee, trailer (no codes)
  EXPECT_NE(file.find("EUR" "0000000003000"), std::string::npos);
  EXPECT_NE(printed("SCH1.agr").find("Ημ. Πληρωμής :26/01/2011"), std::string::npos);
}

// The place typed in the dialog follows the diskette-folder rule as the offered one does:
// with no diskette ready a name on a: goes to euro\ of the current drive, and the listing
// names the file where it was written.
TEST_F(RegisterPrintoutsMenuTest, AgrotikiFileTypedForADisketteThatIsNotThereGoesToEuro) {
  std::filesystem::create_directories(ts.root / "euro");
  ts.session.run.pay_month = 1;
  ts.session.output.output_choice = 2;
  for (int i = 0; i < 8; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);            // the Αγροτική file
  ts.t.term.press(kEnter);            // January, first half, as offered
  ts.t.term.type("1").press(kEnter);  // the service
  ts.t.term.press({keys::kUp, kEnter}).type("a:\\pay2.dat").press(kEnter);  // Θέση Αρχείου
  ts.t.term.press(kEnter);            // Συνέχεια..
  EXPECT_THROW(register_printouts(ts.session, FixedClock(DateTime{{20, 1, 2011}, 9, 0, 0})),
               OutOfKeys);            // the summary names the file where it went
  EXPECT_EQ(ts.t.text(23, 13, 16), "  euro\\pay2.dat ");
  EXPECT_EQ(read_whole_file(ts.root / "euro" / "pay2.dat").size(), 105u + 101u + 105u);
  EXPECT_FALSE(std::filesystem::exists(ts.root / "euro" / "pay.dat"));
  const std::string listing = printed("SCH1.agr");
  EXPECT_NE(listing.find("Ημ. Πληρωμής :26/01/2011  C:\\euro\\pay2.dat"), std::string::npos) << listing;
}

TEST_F(RegisterPrintoutsMenuTest, EscInTheDialogsPrintsNothing) {
  auto& term = ts.t.term;
  term.press({kDown, kEnter, kEsc});      // the register printout, dialog abandoned
  term.press({kHome, kEnter, kEsc});      // the payroll lists from the register, Esc at the mode
  term.press(kEsc);
  const int bells = term.bell_count();
  register_printouts(ts.session);
  EXPECT_EQ(term.bell_count(), bells);
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.mht")));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.mis")));
}

// subpay: its seven printouts over a substitute's files.
struct SubpayPrintoutsMenuTest : ::testing::Test {
  SubpayPrintoutsMenuTest() {
    ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
    SubpayRecord s = SubpayRecord::new_record(2010);
    s.set_list_order(1);
    s.set_surname("ΓΑΜΜΑ"_cp);
    s.set_first_name("ΔΕΛΤΑ"_cp);
    s.set_father_name("ΙΩΑΝΝΗΣ"_cp);
    write_whole_file(ts.in_folder("SCH1.eap"), std::string(s.bytes().begin(), s.bytes().end()));
    RegisterRecord r(kSubpayItemCount);
    testing::post(r, 10, {{subpay_item::basic_salary, 300}, {subpay_item::gross, 300}, {subpay_item::net, 300},
                          {subpay_item::to_beneficiary, 300}, {subpay_item::first_instalment, 150},
                          {subpay_item::second_instalment, 150}});
    r.set_slot_mark(10, 30);
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(r.bytes().begin(), r.bytes().end()));
    ts.session.run.pay_month = 11;
    ts.session.run.pay_year = 2011;
    ts.session.last_selected_employee = 1;
  }
  TestSession ts{Program::subpay};
};

TEST_F(SubpayPrintoutsMenuTest, SevenPrintoutsAndTheSlotCertificateIntoItsFile) {
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);  // the list waits for a key
  const char* labels[] = {" Μισθοδοτ. Καταστάσεις ", " Εκτύπωση Μητρώου      ", " Βεβ. Αποδοχών έτους   ",
                          " Βεβ. Αποδοχών μήνα    ", " Αγροτική Τράπεζα      ", " Στατιστικά            ",
                          " Εκκαθαριστικά (PDF)   "};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ts.t.text(29, 9 + i, 23), labels[i]) << i;
  EXPECT_EQ(ts.t.text(28, 16, 25), "╚═══════════════════════╝");  // seven rows, no more

  for (int i = 1; i < 4; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);
  ts.t.term.press({kHome, kEnter, kHome, kEnter});  // Οθόνη -> Εκτυπωτής -> Αρχείο
  ts.t.term.press(kEnter);                          // Συνέχεια..
  ts.t.term.type("1").press(kEnter);                // the service
  ts.t.term.press(kEnter);                          // the substitute at α/α 1, as offered
  ts.t.term.press(kEnter);                          // October, the month before, as offered
  ts.t.term.press(kEsc);                            // no more substitutes
  ts.t.term.press(kEnter);                          // the summary
  ts.t.term.press(kEsc);
  register_printouts(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  const std::string text = cp737_to_utf8(read_whole_file(ts.in_folder("prints/SCH1.beb")));
  EXPECT_NE(text.find(" Βεβαιώνεται ότι ο/η ΓΑΜΜΑ ΔΕΛΤΑ του ΙΩΑΝΝ είναι εκπαιδευτικός\r\n"
                      " κλάδου ΠΕ2 με ΜΚ 18 και παίρνει τις παρακάτω αποδοχές:\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ΟΚΤΩΒΡΙΟΣ 2011"), std::string::npos);
  EXPECT_NE(text.find("     ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ       300.00"), std::string::npos);
}

// Item 5: the first half of October's amount paid (item 37), the father's initials after
// the first name.
TEST_F(SubpayPrintoutsMenuTest, AgrotikiFileFromASubstitutesMonth) {
  std::filesystem::create_directories(ts.root / "euro");
  ts.session.run.pay_month = 10;
  ts.session.output.output_choice = 2;
  for (int i = 1; i < 5; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);            // the Αγροτική file
  ts.t.term.press(kEnter);            // October, first half, as offered
  ts.t.term.type("1").press(kEnter);  // the service
  ts.t.term.press(kEnter);            // debit date and place as offered
  EXPECT_THROW(register_printouts(ts.session, FixedClock(DateTime{{20, 10, 2011}, 9, 0, 0})),
               OutOfKeys);            // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 11), " Ατομα : 1 ");
  EXPECT_EQ(ts.t.text(23, 10, 24), " Συνολικό Ποσό : 150.00 ");
  const std::string file = read_whole_file(ts.root / "euro" / "pay.dat");
  EXPECT_EQ(file.size(), 105u + 101u + 105u);
  EXPECT_NE(file.find("EUR" "0000000015000"), std::string::npos);
  EXPECT_NE(file.find("ΓΑΜΜΑ"_cp), std::string::npos);
  EXPECT_NE(file.find("ΙΩΑΝ"_cp), std::string::npos);
  const std::string listing = cp737_to_utf8(read_whole_file(ts.in_folder("prints/SCH1.agr")));
  EXPECT_TRUE(listing.starts_with(std::string(13, ' ') + "ΓΑΜΜΑ ΔΕΛΤΑ" + std::string(19, ' ') +
                                  "     150.00\r\n"))
      << listing;
}

// Item 7: the payslips of October, offered as the month before the payroll month, for the
// substitute picked, in one file for the service; the month list names slot 16 as subpay's
// leave compensation.
TEST_F(SubpayPrintoutsMenuTest, PayslipsOfPickedSubstitutesInOneFile) {
  std::string staff = read_whole_file(ts.in_folder("SCH1.eap"));
  SubpayRecord s(std::span(reinterpret_cast<const std::uint8_t*>(staff.data()), SubpayRecord::kSize));
  s.set_register_no("123456789");
  write_whole_file(ts.in_folder("SCH1.eap"), std::string(s.bytes().begin(), s.bytes().end()));
  for (int i = 1; i < 7; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);
  for (int slot = 10; slot < 16; ++slot) ts.t.term.press({kHome, kEnter});  // on to slot 16
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(11, 9, 28), " Μήνας      : ΑΠΟΖΗΜ. ΑΔΕΙΑΣ");

  for (int i = 1; i < 7; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(11, 9, 23), " Μήνας      : ΟΚΤΩΒΡΙΟΣ");

  for (int i = 1; i < 7; ++i) ts.t.term.press(kDown);
  ts.t.term.press(kEnter);
  ts.t.term.press({kHome, kDown, kEnter});         // Κατάσταση: Ολων -> Ορισμένων
  ts.t.term.press({kHome, kDown, kDown, kEnter});  // Ενα αρχείο: οχι -> ναι
  ts.t.term.press(kEnter);                         // Συνέχεια..
  ts.t.term.type("1").press(kEnter);  // the service
  ts.t.term.press(kEnter);            // the substitute at α/α 1, as offered
  ts.t.term.press(kEsc);              // no more substitutes
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 1 ");
  EXPECT_EQ(ts.t.text(23, 10, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 11, 26), "  prints\\SCH1-2011-10.pdf ");
  const std::string pdf = ts.in_folder("prints/SCH1-2011-10.pdf").string();
  EXPECT_EQ(testing::pdf_info(pdf).pages, 1);
  const std::string text = testing::pdf_text(pdf);
  for (const char* shown : {"ΓΑΜΜΑ ΔΕΛΤΑ", "123456789", "ΟΚΤΩΒΡΙΟΣ 2011", "ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ", "ΣΤΟ ΔΙΚΑΙΟΥΧΟ",
                            "300.00", "150.00"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Ημέρες υπηρεσίας +: +30\n"))) << text;
}

TEST_F(SubpayPrintoutsMenuTest, ThePayrollListsFromTheRegisterAskTheModeFirst) {
  ts.t.term.press(kEnter);
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  // The lists' mode menu, as the payroll menu's own.
  EXPECT_EQ(ts.t.text(31, 9, 10), " Αναλύσεις");
  EXPECT_EQ(ts.t.text(31, 10, 12), " Καταστάσεις");
}

}  // namespace
}  // namespace payroll
