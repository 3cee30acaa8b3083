#include "shell/main_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/failure.h"
#include "platform/keys.h"
#include "store/service_lock.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using namespace keys;

class MainMenusTest : public ::testing::Test {
 protected:
  MainMenusTest() : session(t.screen) {
    session.settings =
        make_settings({"ORG", std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp), "", "", "", "", ""}, "SIG", {});
    ServicesRecord r;
    r.set_title("ΣΧΟΛΕΙΟ"_cp);
    session.services.append(r);
  }
  /// Makes `action` record its name and the state it was started in.
  void record(MenuAction action, std::string name) {
    session.actions[action] = [this, name](Session& s) {
      calls.push_back(name + " item " + std::to_string(s.menus.main_item) + " output " +
                      std::to_string(s.output.output_choice));
      s.output.output_choice = 2;
    };
  }
  /// Runs the menus until the keys run out (true) or the program ends (false).
  bool run_until_keys_end(MenuKind kind = MenuKind::payroll) {
    try {
      if (kind == MenuKind::payroll) run_main_menus(session);
      run_menu(session, kind);
    } catch (const OutOfKeys&) {
      return true;
    }
    return false;
  }
  bool highlighted(int item) {
    return t.attr(4 + 15 * (item - 1), 3) == kColourScheme.highlight;
  }

  TestScreen t;
  Session session;
  std::vector<std::string> calls;
};

TEST_F(MainMenusTest, PayrollMenuStartsOnItem2WithTheBanner) {
  EXPECT_TRUE(run_until_keys_end());
  EXPECT_TRUE(highlighted(2));
  EXPECT_FALSE(highlighted(1));
  EXPECT_EQ(t.text(31, 2, 19), "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α");
  EXPECT_EQ(t.text(2, 2, 7), "ΣΧΟΛΕΙΟ");
  EXPECT_EQ(t.text(30, 12, 20), "     ΜΙΣΘΟΔΟΣΙΑ     ");
}

TEST_F(MainMenusTest, MitrooInSubmenuCShowsTheRegisterMenuOnItem1AndTelosEnds) {
  record(MenuAction::register_management, "register");
  session.actions[MenuAction::register_printouts] = [this](Session& s) {
    calls.push_back(t.text(35, 2, 11) + (highlighted(2) ? " on 2" : ""));
    (void)s;
  };
  t.term.press({kRight, kRight, kRight, kEnter});  // item 5: submenu C
  t.term.press({kEnter});                          // " Μητρώο"
  t.term.press({kEnter});                          // register item 1
  t.term.press({kRight, kEnter});                  // register item 2 (back on item 1 first)
  t.term.press({kLeft, kLeft, kEnter, kDown, kEnter});  // item 5, submenu D, " Τέλος"
  try {
    run_main_menus(session);
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 0);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"register item 1 output 0", "Μ Η Τ Ρ Ω Ο on 2"}));
}

TEST_F(MainMenusTest, SubmenuDGoesBackToThePayrollMenuOnItem2) {
  record(MenuAction::payroll_lists, "lists");
  t.term.press({kEnd, kEnter, kEnter});  // register item 5, " Μισθοδοσία"
  t.term.press({kEnter});                // payroll item 2
  try {
    run_menu(session, MenuKind::register_menu);
    run_menu(session, MenuKind::payroll);
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(calls, std::vector<std::string>{"lists item 2 output 0"});
}

TEST_F(MainMenusTest, EscOnTheBarOpensParametersAndComesBackWithoutRedrawingTheBanner) {
  int opened = 0;
  session.actions[MenuAction::parameters_screen] = [&](Session& s) {
    ++opened;
    s.settings.banner_line_1 = "PARAMETERS";  // a banner drawn again would show it
    s.screen.write_text(1, 20, "LEFT BEHIND", 0x1B);
  };
  t.term.press({kEsc});
  EXPECT_TRUE(run_until_keys_end());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(t.text(30, 12, 20), "     ΜΙΣΘΟΔΟΣΙΑ     ");  // the banner as it was
  EXPECT_EQ(t.text(1, 20, 11), std::string(11, ' '));     // what the screen covered is back
  EXPECT_TRUE(highlighted(2));
}

TEST_F(MainMenusTest, SubmenuAStartsOnItem1EveryPassUntilEsc) {
  record(MenuAction::loan_printout, "loans");
  record(MenuAction::deduction_statements, "statements");
  t.term.press({kRight, kEnter, kDown, kEnter, kEnter, kEsc});
  EXPECT_TRUE(run_until_keys_end());
  EXPECT_EQ(calls, (std::vector<std::string>{"loans item 3 output 0", "statements item 3 output 2"}));
  EXPECT_TRUE(highlighted(3));  // back on the bar, on the same item
}

TEST_F(MainMenusTest, SubpayHasNoLoansEnding) {
  session.run.program = Program::subpay;
  record(MenuAction::bank_list_files, "bank lists");
  t.term.press({kRight, kEnter, kEnd, kEnter});
  EXPECT_TRUE(run_until_keys_end());
  EXPECT_EQ(calls, std::vector<std::string>{"bank lists item 3 output 0"});
  EXPECT_EQ(t.text(38, 9, 19), " Αρχείο Καταστάσεων");
  EXPECT_EQ(t.text(37, 10, 1), "╚");
  EXPECT_EQ(t.attr(38, 6), kColourScheme.highlight);  // item 1 again
}

TEST_F(MainMenusTest, SubmenuBKeepsItsItemAndClearsTheOutputChoice) {
  record(MenuAction::files_overview, "overview");
  t.term.press({kRight, kRight, kEnter, kDown, kEnter, kEnter, kEsc});
  EXPECT_TRUE(run_until_keys_end());
  EXPECT_EQ(calls, (std::vector<std::string>{"overview item 4 output 0", "overview item 4 output 0"}));
  EXPECT_EQ(session.menus.utilities_item, 2);
}

TEST_F(MainMenusTest, AnOperationNotAvailableYetShowsABox) {
  t.term.press({kLeft, kEnter});  // item 1, the employee file: not in the table
  EXPECT_TRUE(run_until_keys_end());
  std::string row11 = t.text(1, 11, 80), row12 = t.text(1, 12, 80);
  EXPECT_NE(row11.find("Αρχείο εκπαιδευτικών"), std::string::npos) << row11;
  EXPECT_NE(row12.find("Δεν είναι ακόμη διαθέσιμο"), std::string::npos) << row12;
}

TEST_F(MainMenusTest, AServiceAnotherProgramWritesIsToldAndTheMenuGoesOn) {
  const std::string refusal("Η υπηρεσία SCH1 χρησιμοποιείται από άλλη εργασία"_cp);
  session.actions[MenuAction::payroll_lists] = [&refusal](Session&) {
    throw ServiceInUse(refusal);
  };
  EXPECT_THROW(run_action(session, MenuAction::payroll_lists), OutOfKeys);  // waits for a key
  EXPECT_EQ(t.text(1, 24, 48), "Η υπηρεσία SCH1 χρησιμοποιείται από άλλη εργασία");
  // Again from the menu as it stood (the first call ended with no key to read), with a key:
  // the reason goes once the key is pressed and the menu comes back as it was.
  session.screen.message_row(1);
  t.term.press(kEnter);
  run_action(session, MenuAction::payroll_lists);
  EXPECT_EQ(t.text(1, 24, 48), std::string(48, ' '));
}

}  // namespace
}  // namespace payroll
