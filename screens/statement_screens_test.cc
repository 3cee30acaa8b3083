/*
 * Drives the statements with scripted keys and checks the bytes sent to a captured printer or the
 * text left on a test screen. The fixture gives two of three services a staff file, with employees
 * that differ in branch and personal difference so that a criterion picks a known set. Keys are
 * queued before the call because it runs the whole dialog before returning. The separate tests
 * cover the subpay record and the choice of services by treasury prefix.
 */
#include "screens/statement_screens.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "screens/statement_scope.h"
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

struct StatementScreensTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp, "ΤΡΙΤΟ"_cp});  // SCH3 has no file
    EmployeeRecord alfa = statement_employee("ΑΛΦΑ", "ΑΝΝΑ");
    alfa.set_personal_difference(10);
    alfa.set_branch("ΠΕ70/4"_cp);
    EmployeeRecord vita = statement_employee("ΒΗΤΑ", "ΒΑΣΩ");
    vita.set_branch("ΠΕ70"_cp);
    EmployeeRecord gama = statement_employee("ΓΑΜΑ", "ΓΙΩΡΓΟΣ");
    gama.set_personal_difference(2.5);
    const std::vector<EmployeeRecord> first = {alfa, vita};
    const std::vector<EmployeeRecord> second = {gama};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(first));
    write_whole_file(ts.in_folder("SCH2.eap"), employee_file_bytes(second));
    capture_printer(ts.session, printed);
  }
  TestSession ts;
  std::string printed;
};

TEST_F(StatementScreensTest, PersonalDifferenceOfAllServicesOnThePrinter) {
  auto& term = ts.t.term;
  term.press({kHome, kEnter, kEnter});           // output: screen -> printer; Συνέχεια..
  // Criteria count from 0, so four steps down from the first line reach criterion 4.
  term.press({kDown, kDown, kDown, kDown, kEnter});  // "Προσωπική διαφορά"
  deduction_statements(ts.session);
  EXPECT_NE(printed.find("   1  ΑΛΦΑ ΑΝΝΑ"_cp), std::string::npos);
  EXPECT_NE(printed.find("   2  ΓΑΜΑ ΓΙΩΡΓΟΣ"_cp), std::string::npos);
  EXPECT_NE(printed.find("ΔΕΥΤΕΡΟ"_cp), std::string::npos);
  // The two differences add up across services: 10 + 2.5 = 12.50, and the total is the last line
  // before the form feed.
  EXPECT_NE(printed.find("     12.50\r\n\f"), std::string::npos);
  EXPECT_EQ(ts.session.output.output_choice, 1);  // kept for the next statement
}

TEST_F(StatementScreensTest, BranchOfOneServiceOnTheScreen) {
  auto& term = ts.t.term;
  // Scope: "Ολα" -> "Ανα ΔΟΥ" -> "Ανα υπηρεσία".
  term.press({kHome, kDown, kDown, kEnter, kHome, kDown, kDown, kEnter, kEnter});
  term.press({kDown, kEnter});  // "Κλάδος"
  term.press(kEnter);           // an empty branch: the criterion is asked again
  // Typed in small letters, the value becomes "ΠΕ70" and finds both ΠΕ70/4 and ΠΕ70, so the typed
  // text need not be the whole branch.
  term.press(kEnter).type("πε70").press(kEnter);
  term.type("1").press(kEnter);  // the service
  term.press(kEnter);            // the key after the last page
  deduction_statements(ts.session);
  EXPECT_EQ(ts.session.menus.check_scope, kScopeOneService);
  EXPECT_EQ(ts.t.text(1, 2, 40), " α/α   ΟΝΟΜΑΤΕΠΩΝΥΜΟ           ΥΠΗΡΕΣΙΑ ");
  EXPECT_EQ(ts.t.text(1, 4, 52), "   1 ΑΛΦΑ ΑΝΝΑ            ΠΡΩΤΟ" + std::string(21, ' '));
  EXPECT_EQ(ts.t.text(1, 5, 14), "   2 ΒΗΤΑ ΒΑΣΩ");
  EXPECT_EQ(ts.t.text(67, 4, 6), "ΠΕ70/4");
  EXPECT_EQ(printed, "");
}

TEST_F(StatementScreensTest, EscOnTheCriterionListPrintsNothing) {
  // The output is switched to the printer first, so an empty capture shows that Esc stopped the
  // run before printing.
  ts.t.term.press({kHome, kEnter, kEnter, kEsc});
  deduction_statements(ts.session);
  EXPECT_EQ(printed, "");
}

TEST(StatementScreensSubpay, SubstituteStaffWithTheTwelveMonthReduction) {
  TestSession ts(Program::subpay);
  ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
  std::string file;
  // The two records differ in surname and in the reduction flag, so finding one name and not the
  // other shows that the criterion filters.
  for (bool reduced : {false, true}) {
    SubpayRecord r = SubpayRecord::new_record(2027);
    r.set_list_order(1);
    r.set_surname(reduced ? "ΜΕΙΩΣΗ"_cp : "ΧΩΡΙΣ"_cp);
    r.set_first_name("ΑΝΝΑ"_cp);
    r.set_contribution_reduction(reduced);
    file.append(r.bytes().begin(), r.bytes().end());
  }
  write_whole_file(ts.in_folder("SCH1.eap"), file);
  std::string printed;
  capture_printer(ts.session, printed);
  auto& term = ts.t.term;
  term.press({kHome, kEnter, kEnter});
  for (int i = 0; i < 14; ++i) term.press(kDown);
  term.press(kEnter);  // "12μηνη μείωση εισφορ."
  deduction_statements(ts.session);
  EXPECT_NE(printed.find("με 12μηνη μείωση εισφορών"_cp), std::string::npos);
  EXPECT_NE(printed.find("   1  ΜΕΙΩΣΗ ΑΝΝΑ"_cp), std::string::npos);
  EXPECT_EQ(printed.find("ΧΩΡΙΣ"_cp), std::string::npos);
}

TEST(StatementScope, TreasuryPrefixPicksServicesInListOrder) {
  ServicesTable table;
  for (std::string_view fund : {"ΑΘΗΝΩΝ Α"_cp, "ΠΕΙΡΑΙΑ"_cp, "αθηνών β"_cp}) {
    ServicesRecord r;
    r.set_public_fund(fund);
    table.append(r);
  }
  // The small-letter, accented "αθηνών β" still matches, and the results are service numbers
  // counted from 1.
  EXPECT_EQ(services_of_treasury(table, "ΑΘΗΝ"_cp), (std::vector<int>{1, 3}));
  // An empty prefix leaves no service out, so a blank answer covers the whole table.
  EXPECT_EQ(services_of_treasury(table, ""), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(services_of_treasury(table, "ΘΕΣ"_cp), (std::vector<int>{}));
}

}  // namespace
}  // namespace payroll
