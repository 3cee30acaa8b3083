/*
 * Drives the year-end screens with a queue of typed keys and checks the text shown and the files
 * on disk. Each test gets a session with two services, of which the first has an employee file and
 * a register. When the queue runs dry, OutOfKeys is thrown, which lets a test stop at a waiting
 * screen and read it; a test that returns normally checks that no key is left over.
 */
#include "reports/year_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

using namespace keys;

// Sets only the low byte of the list order, so values must stay below 256; 0 makes a deleted
// record.
std::string employee(std::uint16_t list_order) {
  std::string r(514, '\0');
  r[0] = static_cast<char>(list_order);
  return r;
}

class YearEndTest : public ::testing::Test {
 protected:
  // Runs once, before the first constructor copies codes into its session.
  static void SetUpTestSuite() { set_default_year_end_codes(codes); }

  YearEndTest() {
    ts.session.installation = codes;
    ts.write_services({"ΠΡΩΤΟ ΣΧΟΛΕΙΟ"_cp, "ΔΕΥΤΕΡΟ"_cp});
    // Orders 2, 0, 1: the second record is dropped and 1 takes one step left of 2, giving total 3,
    // deleted 1, order changes 1.
    write_whole_file(ts.in_folder("SCH1.eap"), employee(2) + employee(0) + employee(1));
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(3 * 6775, '\x01'));
  }
  std::string eap() { return read_whole_file(ts.in_folder("SCH1.eap")); }

  static inline InstallationSettings codes = default_installation_settings();
  TestSession ts;
};

TEST_F(YearEndTest, RightCodeCompactsAndTellsWhatItWrote) {
  ts.t.term.type("VRAXOI").type("1").press(kEnter);
  EXPECT_THROW(year_end(ts.session), OutOfKeys);  // the summary waits for a key
  EXPECT_EQ(eap(), employee(1) + employee(2));
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/SCH1.mtr")), std::string(2 * 6775, '\0'));
  EXPECT_EQ(ts.t.text(10, 8, 31), "Ονομα σχολειου  : ΠΡΩΤΟ ΣΧΟΛΕΙΟ");
  EXPECT_EQ(ts.t.text(10, 9, 22), "Ονομα αρχειου   : SCH1");
  EXPECT_EQ(ts.t.text(10, 10, 20), "Συνολο Αρχειου  = 3 ");
  EXPECT_EQ(ts.t.text(10, 11, 20), "Διαγραμμενοι    = 1 ");
  EXPECT_EQ(ts.t.text(10, 12, 20), "Αλλαγες σειρας  = 1 ");
  // Below the counts: the employees kept and the three files year end wrote.
  EXPECT_EQ(ts.t.text(23, 15, 20), "Εργαζόμενοι     : 2 ");
  EXPECT_EQ(ts.t.text(23, 16, 7), "Αρχεία:");
  EXPECT_EQ(ts.t.text(23, 17, 19), "  sxoleia\\SCH1.eap ");
  EXPECT_EQ(ts.t.text(23, 18, 19), "  sxoleia\\SCH1.BAK ");
  EXPECT_EQ(ts.t.text(23, 19, 16), "  mhtr\\SCH1.mtr ");
}

TEST_F(YearEndTest, TheGreekCodeOpensItToo) {
  // After the code and the service, 'x' leaves the summary and Esc ends the choice of services.
  ts.t.term.type("ΒΡΑΧΟΙ").type("1").press(kEnter).press('x').press(kEsc);
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  EXPECT_EQ(eap(), employee(1) + employee(2));
  EXPECT_FALSE(escape_pressed);
}

TEST_F(YearEndTest, ThePromptWaitsForTheCodeWithoutEcho) {
  ts.t.term.type("VRA");
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(10, 8, 51), "Επειδή η επιλογή αυτή είναι επικίνδυνη έχει κωδικό ");
  EXPECT_EQ(ts.t.text(10, 9, 30), "Παρακαλώ δώστε τον κωδικό:    ");
}

TEST_F(YearEndTest, WrongCodesReturnAtOnceAndChangeNothing) {
  const std::string before = eap();
  // Six keys each: Enter counts as the sixth in the third entry. The last entry fails only because
  // the installation holds the default settings there.
  for (const char* typed : {"vraxoi", "ΒΡΑΧΟΥ", "VRAXO\r", "VRAXOI"}) {
    SCOPED_TRACE(typed);
    ts.session.installation =
        std::string(typed) == "VRAXOI" ? default_installation_settings() : codes;
    ts.t.term.type(typed).press('x');  // the code, then a key for the reason
    year_end(ts.session);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);  // no service was asked for
    EXPECT_EQ(eap(), before);
  }
  // An extended key is one of the six keystrokes.
  ts.session.installation = codes;
  // Were the arrow key skipped, 'x' would become the sixth key and the message would throw
  // OutOfKeys.
  ts.t.term.press(kUp).type("VRAXO").press('x');
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);  // no service was asked for
  EXPECT_EQ(eap(), before);
}

// A wrong code says so on the message row until a key, then the menu comes back.
TEST_F(YearEndTest, AWrongCodeSaysWhy) {
  ts.t.term.type("ABCDEF");
  EXPECT_THROW(year_end(ts.session), OutOfKeys);
  EXPECT_EQ(ts.t.text(55, 24, 26), "Λάθος κωδικός τέλους έτους");
  EXPECT_EQ(ts.t.term.bell_count(), 1);
}

TEST_F(YearEndTest, AServiceWithoutItsFileIsToldAndTheChoiceGoesOn) {
  // The first 'x' dismisses the message about the second service, the other one the summary of the
  // first.
  ts.t.term.type("VRAXOI").type("2").press(kEnter).press('x').type("1").press(kEnter).press('x').press(kEsc);
  year_end(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  EXPECT_GE(ts.t.term.bell_count(), 1);
  EXPECT_EQ(eap(), employee(1) + employee(2));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("SCH2.eap")));
}

}  // namespace
}  // namespace payroll
