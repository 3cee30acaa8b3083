/*
 * Runs the whole program on scripted keys and checks how it ends, what the screen shows and what
 * the session holds. The fixture sets up a demo installation in a temporary folder and ties a
 * session to a test screen and a fixed clock. Keys are queued and installed files altered before
 * run(), which returns only once the program has ended. A second run() in one test reuses the
 * session, which shows what a new start resets.
 */
#include "shell/run_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "commands/init_installation.h"
#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

using namespace keys;

/// Whole runs of permpay in a fresh demo installation made by --init, started on
/// 15 December 2024.
class RunProgramTest : public ::testing::Test {
 protected:
  explicit RunProgramTest(Program program = Program::permpay)
      : root_(make_root()), mapper_({root_.string(), "", {}}), files_(mapper_, traits(program)),
        session_(t_.screen), clock_(Date{15, 12, 2024}) {
    std::ostringstream out, err;
    // EXPECT rather than ASSERT, because the fatal form returns from the function and a
    // constructor does not allow that.
    EXPECT_EQ(init_installation({root_.string(), "--demo"}, program, out, err), 0);
    session_.run.program = program;
    session_.files = &files_;
    install_shell_actions(session_);
  }
  ~RunProgramTest() override { fs::remove_all(root_); }

  EndReason run(std::vector<std::string> arguments = {}) {
    StartUpInputs in{&clock_, std::move(arguments), [] { return ProgramStamp{2024, 3, 5, 9, 7}; },
                     [] { return 'Q'; }};
    return run_program(session_, in);
  }
  // Three items right of where the bar starts, open that submenu, then one down to the item that
  // ends the program. Queue these before run().
  void press_end_of_work() { t_.term.press({kRight, kRight, kRight, kEnter, kDown, kEnter}); }
  std::string box_row() { return t_.text(1, 20, 80); }
  bool shows(int row, std::string_view text) {
    return t_.text(1, row, 80).find(text) != std::string::npos;
  }
  static fs::path make_root() {
    // mkdtemp writes the final name into this array, so it cannot be a const literal; the returned
    // path copies it before the array goes out of scope.
    char pattern[] = "/tmp/run_program_XXXXXX";
    return mkdtemp(pattern);
  }

  // Members are built in this order: mapper_ needs root_, files_ needs mapper_ and session_ needs
  // t_.screen, so reordering them would hand a constructor an unbuilt member.
  TestScreen t_;
  fs::path root_;
  DosPathMapper mapper_;
  DataFiles files_;
  Session session_;
  FixedClock clock_;
};

TEST_F(RunProgramTest, StartWithoutCodeAndEndWithTelos) {
  press_end_of_work();
  EndReason reason = run();
  EXPECT_EQ(reason, (EndReason{false, 0}));
  EXPECT_TRUE(shows(20, " Ευχαριστούμε για τη συνεργασία")) << box_row();
  EXPECT_EQ(t_.term.bell_count(), 0);
  EXPECT_EQ(session_.run.pay_month, 1);  // the month after December 2024
  EXPECT_EQ(session_.run.pay_year, 2025);
  EXPECT_EQ(session_.services.count(), 3);
  EXPECT_EQ(mapper_.current_folder(), "C:\\");  // back in the start folder
  EXPECT_TRUE(shows(18, "(C) 2024 Εκκαθάριση Μισθών"));  // the banner of the settings
  ASSERT_TRUE(session_.catalogue);
  EXPECT_EQ(session_.catalogue->item_count(), 45);
}

TEST_F(RunProgramTest, EscOnTheBarOpensTheParametersScreenAndComesBackWithoutTheBanner) {
  int passes_with_banner = 0;
  auto rebuild = session_.rebuild_catalogue;
  // The wrapper counts each call and passes it on to the saved action, so the catalogue is still
  // built.
  session_.rebuild_catalogue = [&](Session& s) {
    ++passes_with_banner;
    rebuild(s);
  };
  t_.term.press({kEsc, kEsc});                           // parameters screen and back
  t_.term.press({kRight, kRight, kRight, kEnter, kEsc});  // submenu C left with Esc
  // No kRight here: after Esc the bar still stands on the item of submenu C.
  t_.term.press({kEnter, kDown, kEnter});                 // submenu C again, " Τέλος"
  EXPECT_EQ(run(), (EndReason{false, 0}));
  EXPECT_EQ(passes_with_banner, 2);  // the first pass and the one after submenu C
}

TEST_F(RunProgramTest, TheAccessCodeIsAskedAndThreeFailuresEndWithCode6) {
  std::ostringstream out, err;
  ASSERT_EQ(change_settings({root_.string(), "--access-code", "ab"}, out, err), 0);
  // Two keys make an attempt, without Enter: "xy" fails, then "ab" passes.
  t_.term.type("xyab");  // the second attempt is right
  press_end_of_work();
  EXPECT_EQ(run(), (EndReason{false, 0}));

  // "xy", "zz" and "yx" use up the three attempts, so no menu keys are queued.
  t_.term.type("xyzzyx");
  EndReason reason = run();
  EXPECT_EQ(reason, (EndReason{false, 6}));
  EXPECT_TRUE(shows(20, " Αν προσπαθήσεις πολλές φορές θα κάνω FORMAT")) << box_row();
  EXPECT_EQ(t_.term.bell_count(), 1);
}

TEST_F(RunProgramTest, OptionWordsOfTheCommandLine) {
  press_end_of_work();
  run({"epson", "HP", "HP2", "ORA8,5", "lpt3"});
  EXPECT_EQ(session_.output.printer_model, 3);
  EXPECT_TRUE(session_.run.options.ora);
  EXPECT_EQ(session_.run.hourly_rate_override, 0);
  EXPECT_EQ(session_.output.printer_port, 3);
}

TEST_F(RunProgramTest, MissingServicesListOpensParametersAndLeavingEndsWithFileNotFound) {
  fs::remove(root_ / "sxoleia" / "sxoleia.dat");
  // The parameters screen opens by itself and this Esc leaves it; with the list still absent the
  // run ends before the menus.
  t_.term.press(kEsc);
  EndReason reason = run();
  EXPECT_EQ(reason, (EndReason{true, 2}));
  EXPECT_TRUE(shows(20, " Δε βρίσκω το αρχείο")) << box_row();
  EXPECT_EQ(t_.term.bell_count(), 1);
}

TEST_F(RunProgramTest, MissingDataFolderOpensParametersToChooseAnother) {
  fs::remove_all(root_ / "sxoleia");
  // From the start folder "..\dioik" would climb above the root; the path line can.
  t_.term.press({kDown, kEnter}).type("dioik").press({kEnter, kEsc});
  press_end_of_work();
  EXPECT_EQ(run(), (EndReason{false, 0}));
  EXPECT_EQ(session_.services.count(), 1);  // the administrative folder's list
}

TEST_F(RunProgramTest, MissingSettingsFileEnds) {
  // No keys are queued: the run has to end before it waits for one.
  fs::remove(root_ / "main1.dat");
  EndReason reason = run();
  EXPECT_EQ(reason, (EndReason{true, 2}));
  EXPECT_TRUE(shows(20, " Δε βρίσκω το αρχείο")) << box_row();
}

class SubpayRunProgramTest : public RunProgramTest {
 protected:
  SubpayRunProgramTest() : RunProgramTest(Program::subpay) {}
};

TEST_F(SubpayRunProgramTest, StartsInItsOwnFolderOnTodaysMonthUnlessSameYear) {
  press_end_of_work();
  EXPECT_EQ(run(), (EndReason{false, 0}));
  EXPECT_EQ(session_.run.pay_month, 12);
  EXPECT_EQ(session_.run.pay_year, 2024);
  EXPECT_EQ(session_.services.count(), 3);  // the list of "anapl"
  EXPECT_FALSE(session_.run.administrative_output);
  ASSERT_TRUE(session_.catalogue);
  EXPECT_EQ(session_.catalogue->item_count(), 39);

  press_end_of_work();
  // Same clock and session, but with this word the month moves on from 12/2024 to 1/2025.
  run({"eidika"});
  EXPECT_EQ(session_.run.pay_month, 1);
  EXPECT_EQ(session_.run.pay_year, 2025);
  EXPECT_TRUE(session_.run.administrative_output);
}

// The option words and the installation's EPOXI overrides rename the catalogue's items.
TEST_F(SubpayRunProgramTest, CatalogueOfTheOptionWords) {
  // Set once for both runs: the first lacks the EPOXI word and ignores it, the second takes the
  // text before the first bar as the item's name.
  session_.installation.subpay_epoxi_items[29] = "ΔΑΝΕΙΟ ΤΑΜΕΙΟΥ|82625|ΔΑΝΕΙΟ"_cp;
  press_end_of_work();
  run({"EIDIKA", "TEADY"});
  ASSERT_TRUE(session_.catalogue);
  EXPECT_EQ(cp737_to_utf8(session_.catalogue->item_name(23)), "ΤΑΜΕΙΟ ΠΡΟΝΟΙΑΣ");
  EXPECT_EQ(cp737_to_utf8(session_.catalogue->column_header(22)), "ΤΕΑΔΥ ");
  EXPECT_EQ(session_.catalogue->item_code(22), "84572");
  EXPECT_EQ(cp737_to_utf8(session_.catalogue->item_name(29)), "ΠΑΡΑΚ.& ΔΑΝΕΙΩΝ");  // no EPOXI

  press_end_of_work();
  // The earlier run's words do not carry over: without them item 23 goes by a different name.
  run({"EPOXI"});
  EXPECT_EQ(cp737_to_utf8(session_.catalogue->item_name(29)), "ΔΑΝΕΙΟ ΤΑΜΕΙΟΥ");
  EXPECT_EQ(cp737_to_utf8(session_.catalogue->item_name(23)), "ΕΦ'ΑΠΑΞ ΤΣΜΕΔΕ");
}

}  // namespace
}  // namespace payroll
