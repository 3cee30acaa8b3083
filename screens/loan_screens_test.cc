/*
 * The loan reports run against a small service written to the test folder, with keys scripted
 * beforehand and the printer captured in a string. The tests look for text in that string, or for
 * its being empty when the dialog is abandoned.
 */
#include "screens/loan_screens.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "platform/keys.h"
#include "screens/statement_screens_testing.h"
#include "shell/session_testing.h"
#include "store/staff_file.h"

namespace payroll {
namespace {

using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;
using testing::capture_printer;
using testing::statement_employee;

struct LoanScreensTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    EmployeeRecord alfa = statement_employee("ΑΛΦΑ", "ΑΝΝΑ");
    alfa.set_register_no("111");
    alfa.set_loan(LoanSlot::postal_consumer, {50, {30, 6, 2027}, "K1"});
    EmployeeRecord vita = statement_employee("ΒΗΤΑ", "ΒΑΣΩ");
    vita.set_loan(LoanSlot::postal_consumer, {20, {31, 12, 2028}, "K2"});
    const std::vector<EmployeeRecord> staff = {alfa, vita};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    std::string register_bytes;
    // One register record for each employee, in the order of the staff file: 50 for the first and
    // 20 for the second, both in slot 3, the payroll month set below.
    for (double amount : {50.0, 20.0}) {
      RegisterRecord r;
      r.set_slot_mark(3, 1);
      r.set_amount(3, 30, amount);
      register_bytes.append(r.bytes().begin(), r.bytes().end());
    }
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), register_bytes);
    ts.session.run.pay_month = 3;
    ts.session.run.pay_year = 2027;
    capture_printer(ts.session, printed);
  }
  TestSession ts;
  std::string printed;
};

TEST_F(LoanScreensTest, LoanPrintoutOfTheOfferedSlotGoesToThePrinter) {
  ts.t.term.type("1").press(kEnter);  // the service
  ts.t.term.press(kEnter);            // the slot offered: March
  loan_printout(ts.session);
  EXPECT_NE(printed.find("ΜΑΡΤΙΟΣ 2027"_cp), std::string::npos);
  EXPECT_NE(printed.find("Καταναλωτικό Δάνειο Ταχ.Ταμ."_cp), std::string::npos);
  // The total of both employees, 50 + 20, closes the page just before the form feed.
  EXPECT_NE(printed.find("     70.00\r\n\f"), std::string::npos);
  EXPECT_EQ(printed.find("κατάσχεση"_cp), std::string::npos);
}

TEST_F(LoanScreensTest, LoanPrintoutAbandonedAtTheSlotPrintsNothing) {
  ts.t.term.type("1").press(kEnter).press(kEsc);
  loan_printout(ts.session);
  EXPECT_EQ(printed, "");
}

TEST_F(LoanScreensTest, LoansEndingByTheDateTypedOnThePrinter) {
  auto& term = ts.t.term;
  term.press({kHome, kEnter});                                  // output: printer
  term.press({kHome, kDown, kEnter}).type("30/06/2027").press(kEnter);  // as it is shown
  term.press(kEnter);                                           // Συνέχεια..
  loans_ending(ts.session);
  EXPECT_NE(printed.find("με δάνεια που λήγουν έως 30/06/2027"_cp), std::string::npos);
  // This loan ends on 30/06/2027, the very date typed, so the limit takes in its own day.
  EXPECT_NE(printed.find("  1  111 ΑΛΦΑ ΑΝΝΑ"_cp), std::string::npos);
  EXPECT_EQ(printed.find("ΒΗΤΑ"_cp), std::string::npos);  // ends in 2028
}

TEST_F(LoanScreensTest, ADayTheCalendarLacksIsAskedAgainWithTheReason) {
  auto& term = ts.t.term;
  term.record_screens();
  term.press({kHome, kDown, kEnter}).type("31/02/2027").press(kEnter);
  term.press(kEsc);  // in the date asked again: the old date stays, the dialog stays open
  term.press(kEsc);
  // Counted before the dialog runs, so the check below sees just the beep of the refused date.
  const int bells = term.bell_count();
  loans_ending(ts.session);
  EXPECT_EQ(term.bell_count(), bells + 1);
  EXPECT_EQ(printed, "");
  const std::vector<ScreenCells>& screens = term.screens_at_keys();
  // Rows and columns are given from 1 while the cells are stored from 0, hence the - 1 on both.
  const auto row = [&](std::size_t at, int y, int x, int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(screens[at][y - 1][x - 1 + i].ch);
    return cp737_to_utf8(bytes);
  };
  EXPECT_EQ(row(0, 10, 11, 29), " Λήξη πρίν απο.. : 30/03/2027");  // the offered date
  // Screens are counted by the key they wait for: three keys reach the date, ten type it and Enter
  // is the fourteenth, so screen 14 waits for the first Esc and screen 15 for the second.
  EXPECT_EQ(row(14, 24, 1, 30), "Δεν υπάρχει αυτή η ημερομηνία:");
  EXPECT_EQ(row(15, 10, 11, 29), " Λήξη πρίν απο.. : 30/03/2027");
}

}  // namespace
}  // namespace payroll
