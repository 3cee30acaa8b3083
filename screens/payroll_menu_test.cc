#include "screens/payroll_menu.h"
#include "screens/register_printouts_menu.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "pdf/pdf_testing.h"
#include "platform/keys.h"
#include "shell/session_testing.h"
#include "core/records/register_record.h"
#include "store/staff_file.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

using keys::kEnter;
using keys::kEsc;
using keys::kHome;

EmployeeRecord teacher(std::uint16_t order, std::string_view surname) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(order);
  r.set_surname(utf8_to_cp737(surname));
  r.set_first_name("A");
  r.set_branch("ΠΕ70"_cp);
  r.set_pay_grade(10);
  return r;
}

struct PayrollMenuTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    std::filesystem::create_directories(ts.root / "xml");
    const std::vector<EmployeeRecord> staff = {teacher(2, "ΒΗΤΑ"), teacher(1, "ΑΛΦΑ")};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), register_file_bytes(staff.size()));
    ts.session.run.pay_month = 3;
    ts.session.run.pay_year = 2010;
  }
  std::string list_file(const char* name) {
    return cp737_to_utf8(read_whole_file(ts.in_folder(std::string("prints/") + name)));
  }
  TestSession ts;
};

TEST_F(PayrollMenuTest, RegularListOfAllIntoTheFileWithPosting) {
  auto& term = ts.t.term;
  term.press({kEnter, kEnter});               // list mode, regular payroll
  term.press(kEnter).press(kEnter);           // month 3 and year 2010 as offered
  term.press({kHome, kEnter});                // output: printer -> file
  term.press({kHome, keys::kDown, kEnter});   // post to the register: no -> yes
  term.press(kEnter);                         // Συνέχεια..
  term.type("1").press(kEnter);               // the service
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  // The run ends with what it did, until a key: the employees, their net and the files.
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 2 ");
  EXPECT_EQ(ts.t.text(23, 10, 26), "Σύνολο πληρωμής : 3016.00 ");
  EXPECT_EQ(ts.t.text(23, 11, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 12, 18), "  prints\\SCH1.mis ");
  EXPECT_EQ(ts.t.text(23, 13, 28), "  xml\\SCH1 ΜΑΡΤΙΟΣ 2010.xml ");
  EXPECT_EQ(ts.t.text(23, 14, 18), "  prints\\SCH1.el1 ");
  const std::string list = list_file("SCH1.mis");
  EXPECT_LT(list.find("│1  ΑΛΦΑ A"), list.find("│2  ΒΗΤΑ A"));
  EXPECT_NE(list.find("ΜΑΡΤΙΟΣ 2010"), std::string::npos);
  EXPECT_EQ(ts.session.output.output_choice, 2);
  const std::string reg = read_whole_file(ts.in_folder("mhtr/SCH1.mtr"));
  EXPECT_EQ(reg[2 * 271], 1);  // slot 3 of the first record is marked
  EXPECT_TRUE(std::filesystem::exists(ts.root / "xml" / "SCH1 ΜΑΡΤΙΟΣ 2010.xml"));
  EXPECT_TRUE(std::filesystem::exists(ts.in_folder("prints/SCH1.el1")));
}

// On the printer model "PDF" the list's PDF is written and put in place with the run: named
// after the list in the summary, a page per page of the list, the names and the total in it.
TEST_F(PayrollMenuTest, TheListsPdfOnThePrinterModelPdf) {
  ts.session.output.printer_model = static_cast<int>(PrinterModel::pdf);
  ts.session.printer_sequences = printer_sequences(PrinterModel::pdf);
  auto& term = ts.t.term;
  term.press({kEnter, kEnter, kEnter, kEnter});  // list mode, regular payroll, month, year
  term.press({kHome, kEnter, kEnter});           // output: file; Συνέχεια..
  term.type("1").press(kEnter);
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(23, 12, 18), "  prints\\SCH1.mis ");
  EXPECT_EQ(ts.t.text(23, 13, 22), "  prints\\SCH1.mis.pdf ");
  const std::string list = read_whole_file(ts.in_folder("prints/SCH1.mis"));
  const std::string pdf = ts.in_folder("prints/SCH1.mis.pdf").string();
  EXPECT_EQ(testing::pdf_info(pdf).pages, std::count(list.begin(), list.end(), '\f'));
  const std::string text = testing::pdf_text(pdf);
  for (const char* shown : {"ΑΛΦΑ A", "ΒΗΤΑ A", "ΜΑΡΤΙΟΣ 2010", "3016.00"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

// A service whose employees are all deleted pays nobody: the run says so and leaves neither
// the list, nor the XML file, nor a bank list file.
TEST_F(PayrollMenuTest, ARunOfNobodySaysSoAndLeavesNoFile) {
  const std::vector<EmployeeRecord> deleted = {teacher(0, "ΔΙΑΓΡΑΜΜΕΝΟΣ")};
  write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(deleted));
  auto& term = ts.t.term;
  term.press({kEnter, kEnter, kEnter, kEnter});  // list mode, regular payroll, month, year
  term.press({kHome, kEnter, kEnter});           // output: file; Συνέχεια..
  term.type("1").press(kEnter);
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(23, 9, 36), "Δεν υπάρχουν εργαζόμενοι για πληρωμή");
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.mis")));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.el1")));
  EXPECT_FALSE(std::filesystem::exists(ts.root / "xml" / "SCH1 ΜΑΡΤΙΟΣ 2010.xml"));
}

// A year the lists cannot take is asked again with the years they take.
TEST_F(PayrollMenuTest, AWrongYearSaysWhichYearsAreTaken) {
  auto& term = ts.t.term;
  term.press({kEnter, kEnter, kEnter});  // list mode, regular payroll, month 3
  term.type("20").press(kEnter);         // "Ετος : " 20
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(62, 24, 19), "Από 1901 μέχρι 9999");
  EXPECT_EQ(ts.t.text(20, 24, 7), "Ετος : ");
}

TEST_F(PayrollMenuTest, EscAtTheKindLeavesWithoutOutput) {
  auto& term = ts.t.term;
  term.press({kEnter, kEsc});  // list mode, then Esc at the kind
  payroll_lists(ts.session);
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.mis")));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.el1")));
}

TEST_F(PayrollMenuTest, AnalysisOfABonusOnTheScreen) {
  auto& term = ts.t.term;
  term.press({keys::kUp, kEnter});            // analysis mode
  term.press({keys::kDown, kEnter});          // bonuses
  term.press({keys::kDown, kEnter});          // Christmas
  term.press(kEnter);                         // year 2010
  term.press(kEnter);                         // the screen, as offered
  term.type("1").press(kEnter);
  term.press(kEsc);                           // leaves the preview
  term.record_screens();
  payroll_lists(ts.session);
  std::string row2;  // the preview, as it waited for the Esc
  for (const Cell& c : term.screens_at_keys().back()[1]) row2 += static_cast<char>(c.ch);
  EXPECT_NE(row2.find("ΠΡΩΤΟ"_cp), std::string::npos) << cp737_to_utf8(row2);
  EXPECT_EQ(ts.t.text(1, 2, 80), std::string(80, ' '));  // and what it covered is back
}

// The yearly increase paid with January has nothing of the year to pay: the run says so on
// the message line and writes no list, XML or bank list file.
TEST_F(PayrollMenuTest, AYearlyIncreaseWithoutAmountsSaysSoAndWritesNothing) {
  ts.session.run.pay_month = 1;
  auto& term = ts.t.term;
  term.press(kEnter);  // list mode
  term.press({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, kEnter});
  term.press({kHome, kEnter});  // output: printer -> file
  term.press(kEnter);           // no posting
  term.press(kEnter);           // Συνέχεια..
  term.type("1").press(kEnter);
  // The keys end while the message waits for its key.
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(1, 24, 80).find("Κανείς δεν έχει ποσό αύξησης έτους"), 0u)
      << ts.t.text(1, 24, 80);
  EXPECT_TRUE(std::filesystem::is_empty(ts.in_folder("prints")));
  EXPECT_TRUE(std::filesystem::is_empty(ts.root / "xml"));
}

// The overtime period: 30/02 is no calendar date, an end before the start is refused; each
// is named on the message line, and after a key the date is asked again.
TEST_F(PayrollMenuTest, OvertimeDatesAreCalendarDatesEndingAfterTheStart) {
  const auto overtime_dialog = [](HeadlessTerminal& term) {
    term.press(kEnter);                                      // list mode
    term.press({keys::kDown, keys::kDown, keys::kDown, kEnter});  // overtime
    term.press(kEnter);                                      // the last title
    term.type("30/02/09").press(kEnter);
  };
  const auto wrong_end = [](HeadlessTerminal& term) {
    term.press(kEnter).type("01/03/09").press(kEnter);  // the key, then a good start
    term.type("28/02/09").press(kEnter);
  };
  struct Case {
    bool to_the_end;
    const char* reason;
  } cases[] = {{false, "Λάθος ημερομηνία"},
               {true, "Η ημερομηνία τέλους είναι πριν από την ημερομηνία αρχής"}};
  for (const Case& c : cases) {
    TestSession session;
    HeadlessTerminal& term = session.t.term;
    overtime_dialog(term);
    if (c.to_the_end) wrong_end(term);
    ListChoices choices;
    choices.year = 2009;
    // The keys end while the reason waits for its key.
    EXPECT_THROW(ask_list_choices(session.session, choices), OutOfKeys);
    EXPECT_EQ(session.t.text(1, 24, 80).find(c.reason), 0u) << session.t.text(1, 24, 80);
  }

  TestSession session;
  HeadlessTerminal& term = session.t.term;
  overtime_dialog(term);
  wrong_end(term);
  term.press(kEnter).type("27/03/09").press(kEnter);
  term.press(kEsc);  // the options dialog
  ListChoices choices;
  choices.year = 2009;
  EXPECT_FALSE(ask_list_choices(session.session, choices));
  EXPECT_EQ(choices.overtime_start, (Date{1, 3, 2009}));
  EXPECT_EQ(choices.overtime_end, (Date{27, 3, 2009}));
  EXPECT_EQ(term.bell_count(), 2);
}

// Register printouts, item 1: the month posted above printed again from its register slot.
struct FromRegisterMenuTest : PayrollMenuTest {
  void SetUp() override {
    PayrollMenuTest::SetUp();
    auto& term = ts.t.term;
    term.press({kEnter, kEnter, kEnter, kEnter});  // list mode, regular payroll, March 2010
    term.press({kHome, kEnter});                   // output: printer -> file
    term.press({kHome, keys::kDown, kEnter});      // post to the register: no -> yes
    term.press(kEnter);                            // Συνέχεια..
    term.type("1").press(kEnter);                  // the service
    term.press(kEnter);                            // the summary
    payroll_lists(ts.session);
    list = read_whole_file(ts.in_folder("prints/SCH1.mis"));
    xml = read_whole_file(ts.root / "xml" / "SCH1 ΜΑΡΤΙΟΣ 2010.xml");
    posted = read_whole_file(ts.in_folder("mhtr/SCH1.mtr"));
    std::filesystem::remove_all(ts.in_folder("prints"));
    std::filesystem::create_directories(ts.in_folder("prints"));
    std::filesystem::remove(ts.root / "xml" / "SCH1 ΜΑΡΤΙΟΣ 2010.xml");
  }
  std::string list, xml, posted;
};

// The kinds offered are those whose slot holds one run's list; the options have no posting.
TEST_F(FromRegisterMenuTest, TheKindsAndTheOptionsOfAListFromTheRegister) {
  auto& term = ts.t.term;
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(29, 9, 23), " Μισθοδοτ. Καταστάσεις ");
  term.press({kEnter, kEnter});  // the payroll lists, list mode
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(31, 9, 21), " Κανονική Μισθοδοσία ");
  EXPECT_EQ(ts.t.text(31, 10, 6), " Δώρα ");
  EXPECT_EQ(ts.t.text(31, 11, 20), " Κρατήσεις Απεργίας ");
  EXPECT_EQ(ts.t.text(31, 12, 11), " Υπερωρίες ");
  EXPECT_EQ(ts.t.text(31, 13, 17), " Ειδικές αμοιβές ");
  EXPECT_EQ(ts.t.text(30, 14, 3), "└──");  // no yearly increase, no back pay

  term.press({kEnter, kEnter, kEnter, kEnter, kEnter});  // item 1, list mode, regular, March 2010
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(11, 9, 27), " Εξοδος            : Αρχείο");  // the last run's output
  EXPECT_EQ(ts.t.text(11, 10, 26), " Κατάσταση         : Ολων ");
  EXPECT_EQ(ts.t.text(11, 11, 21), " Ολο το διαστημα   : ");
  EXPECT_EQ(ts.t.text(11, 12, 21), " Επιδόματα         : ");
  EXPECT_EQ(ts.t.text(11, 13, 21), " Εγιναν Απεργίες   : ");
  EXPECT_EQ(ts.t.text(11, 14, 21), " Τρίμηνες Αποδοχές : ");
  EXPECT_EQ(ts.t.text(11, 15, 11), " Συνέχεια..");
}

// The list and the XML file are those of the run that posted the month, byte for byte; no
// bank list file is written and the register is as the posting left it.
TEST_F(FromRegisterMenuTest, TheMonthPrintedAgainIsTheListOfItsRun) {
  auto& term = ts.t.term;
  term.press({kEnter, kEnter, kEnter, kEnter, kEnter});  // item 1, list mode, regular, March 2010
  term.press(kEnter);                                    // to a file as before: Συνέχεια..
  term.type("1").press(kEnter);                          // the service
  EXPECT_THROW(register_printouts(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 2 ");
  EXPECT_EQ(ts.t.text(23, 10, 26), "Σύνολο πληρωμής : 3016.00 ");
  EXPECT_EQ(ts.t.text(23, 11, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 12, 18), "  prints\\SCH1.mis ");
  EXPECT_EQ(ts.t.text(23, 13, 28), "  xml\\SCH1 ΜΑΡΤΙΟΣ 2010.xml ");
  EXPECT_NE(ts.t.text(23, 14, 18), "  prints\\SCH1.el1 ");
  EXPECT_TRUE(read_whole_file(ts.in_folder("prints/SCH1.mis")) == list);
  EXPECT_TRUE(read_whole_file(ts.root / "xml" / "SCH1 ΜΑΡΤΙΟΣ 2010.xml") == xml);
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.el1")));
  EXPECT_TRUE(read_whole_file(ts.in_folder("mhtr/SCH1.mtr")) == posted);
}

}  // namespace
}  // namespace payroll

namespace payroll {
namespace {

struct SubpayListsMenuTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
    std::filesystem::create_directories(ts.root / "xml");
    SubpayRecord s = SubpayRecord::new_record(2010);
    s.set_list_order(1);
    s.set_surname("ΓΑΜΜΑ"_cp);
    s.set_first_name("ΔΕΛΤΑ"_cp);
    write_whole_file(ts.in_folder("SCH1.eap"), std::string(s.bytes().begin(), s.bytes().end()));
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                     std::string(RegisterRecord::record_size(kSubpayItemCount), '\0'));
    ts.session.run.pay_month = 11;
    ts.session.run.pay_year = 2010;
    ts.session.last_selected_employee = 1;
  }
  TestSession ts{Program::subpay};
};

TEST_F(SubpayListsMenuTest, TheLeaveCompensationIsTheThirdKindAndBackPayTheSeventh) {
  ts.t.term.press(kEnter);  // list mode
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  const char* kinds[] = {" Κανονική Μισθοδοσία ", " Δώρα ", " Αποζημίωση Αδείας ", " Υπερωρίες ",
                         " Ειδικές αμοιβές ", " Αύξηση Έτους ", " Αναδρομικά "};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(ts.t.text(31, 9 + i, static_cast<int>(utf8_to_cp737(kinds[i]).size())), kinds[i]) << i;
}

TEST_F(SubpayListsMenuTest, SomeSubstitutesArePickedFromTheirOwnFile) {
  auto& term = ts.t.term;
  term.press({kEnter, kEnter});                       // list mode, regular month
  term.press(kEnter).press(kEnter);                   // November 2010 as offered
  term.press({kHome, kEnter});                        // output: printer -> file
  term.press({kHome, keys::kDown, keys::kDown, kEnter});  // "Κατάσταση": Ολων -> Ορισμένων
  term.press(kEnter);                                 // Συνέχεια..
  term.type("1").press(kEnter);                       // the service
  term.press(kEnter);                                 // the substitute at α/α 1, as offered
  term.press(kEsc);                                   // no more
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 1 ");
  EXPECT_EQ(ts.t.text(23, 12, 18), "  prints\\SCH1.mis ");
  const std::string list = cp737_to_utf8(read_whole_file(ts.in_folder("prints/SCH1.mis")));
  EXPECT_NE(list.find("│1  ΓΑΜΜΑ ΔΕΛΤΑ     │"), std::string::npos) << list;
}

}  // namespace
}  // namespace payroll
