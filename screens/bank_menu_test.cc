#include "screens/bank_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "exports/bank_test_list.h"
#include "platform/keys.h"
#include "platform/testing_temp_folder.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;
using keys::kUp;

// The bank file screen's state: C:\ is inst/ and the current folder C:\PRINTS holds the
// sample list SCH1.el3; A: is floppy/ when a diskette is in. Today is 10/01/2025 and the
// payroll month February 2025, so the debit date offered is 16/01/2025 (Αγροτική 13/01/2025).
class BankMenu : public ::testing::Test {
 protected:
  BankMenu() {
    dir_.write("inst/PRINTS/SCH1.el3", testing::sample_bank_list());
    dir_.make_folders("inst/euro");
    dir_.make_folders("floppy");
    context_.list_file = "SCH1.el3";
    context_.service = {"00112233445566778899", "1234567", "0042"};
    context_.today = {10, 1, 2025};
    context_.pay_month = 2;
    context_.pay_year = 2025;
    use_diskette(false);
  }
  void use_diskette(bool in) {
    paths_ = std::make_unique<DosPathMapper>(
        DosPathSettings{dir_ / "inst", in ? dir_ / "floppy" : "", {}});
    paths_->change_folder("PRINTS");
    context_.paths = paths_.get();
  }
  /// Runs the menu until the scripted keys run out, leaving the screen as it stood then.
  void run_until_out_of_keys() { EXPECT_THROW(bank_menu(t_.screen, context_), OutOfKeys); }
  void run() {
    bank_menu(t_.screen, context_);
    EXPECT_EQ(t_.term.keys_left(), 0u);
  }
  /// The files below the temporary folder other than the list, as relative paths.
  std::vector<std::string> written_files() const {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path()))
      if (e.is_regular_file() && e.path().filename() != "SCH1.el3")
        files.push_back(std::filesystem::relative(e.path(), dir_.path()).string());
    return files;
  }
  std::string row(int x, int y, std::string_view utf8) {
    return t_.text(x, y, static_cast<int>(utf8_to_cp737(utf8).size()));
  }

  testing::TempFolder dir_;
  std::unique_ptr<DosPathMapper> paths_;
  BankMenuContext context_;
  TestScreen t_;
};

TEST_F(BankMenu, ShowsTheFourBanksAndSepaAndMovesTheHighlight) {
  t_.term.press(kDown);
  run_until_out_of_keys();
  const std::vector<std::string> banks = {" EuroBank  ", " Πειραιώς ", " Alpha Bank", " Αγροτική ",
                                          " SEPA      "};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t_.text(34, 10 + i, 11), banks[i] + (i % 2 ? " " : ""));
  EXPECT_EQ(t_.text(33, 9, 1), "┌");
  EXPECT_EQ(t_.attr(34, 11), t_.screen.colours().highlight);
  EXPECT_EQ(t_.attr(44, 11), t_.screen.colours().highlight);
  EXPECT_EQ(t_.attr(34, 10), t_.screen.colours().normal);
}

TEST_F(BankMenu, EachDialogOpensWithItsInitialValues) {
  struct Case {
    int bank;  // from 0, in the order of the menu
    int x;     // first column inside the dialog's frame
    std::vector<std::string> rows;
  };
  const std::string date = " Ημερομηνία Χρέωσης  :  16/01/2025 (  Πέμπτη  )";
  const std::vector<Case> cases = {
      {0, 13, {" Α/Α Μισθοδοσίας     :  0", date, " Αιτιολόγηση         :  ΙΑΝΟΥΑΡΙΟΣ 2025",
               " Ποσό κράτησης       :  0.00"}},
      {1, 17, {date, " Περιγραφή           :  ΙΑΝΟΥΑΡΙΟΣ 2025", " Ποσό κράτησης       :  0.30",
               " Ονομα Αρχείου       :  SCH1    ", " Α/Α Δισκέτας        :  1"}},
      {2, 17, {" Α/Α Δισκέτας        :  0", date, " Αιτιολόγηση         :       ",
               " Ποσό κράτησης       :  0.00"}},
      {3, 17, {" Ημερομηνία Χρέωσης  :  13/01/2025 (  Δευτέρα )",
               " Θέση Αρχείου        :  C:\\euro\\pay.dat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    t_.term.press(std::vector<int>(static_cast<std::size_t>(c.bank), kDown)).press(kEnter);
    run_until_out_of_keys();
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(row(c.x, 10 + static_cast<int>(i), c.rows[i]), c.rows[i]);
  }
  // With a diskette in, Αγροτική offers the diskette itself.
  use_diskette(true);
  t_.term.press({kUp, kUp, kEnter});
  run_until_out_of_keys();
  const std::string on_diskette = " Θέση Αρχείου        :  a:\\pay.dat ";
  EXPECT_EQ(row(17, 11, on_diskette), on_diskette);
  EXPECT_TRUE(written_files().empty());
}

TEST_F(BankMenu, EscInTheMenuOrInADialogCreatesNothing) {
  Date kept{20, 1, 2025};
  context_.debit_date = &kept;
  const std::vector<std::vector<int>> scripts = {
      {kEsc},
      {kEnter, kEsc},                                    // EuroBank's dialog
      {kEnter, kHome, kDown, kEnter, '1', '/', '2', kEnter, kEsc},  // a date, then Esc
      {kUp, kUp, kEnter, kUp, kEnter, kEsc},             // Αγροτική, Esc while typing
      {kUp, kEnter, kEsc},                               // the SEPA transfer's dialog
  };
  for (const std::vector<int>& keys : scripts) {
    t_.term.press(keys);
    run();
  }
  EXPECT_TRUE(written_files().empty());
  EXPECT_EQ(kept, (Date{20, 1, 2025}));
}

// A bank list without employees pays nobody: no dialog, no payment file, the reason shown.
TEST_F(BankMenu, AListOfNobodySaysSoAndWritesNoFile) {
  dir_.write("inst/PRINTS/SCH1.el3", testing::bank_list_of_nobody());
  t_.term.press(kEnter);  // EuroBank
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(23, 9, 36), "Δεν υπάρχουν εργαζόμενοι για πληρωμή");
  EXPECT_TRUE(written_files().empty());
}

TEST_F(BankMenu, EuroBankWritesItsFileAndShowsTheCountAndTotals) {
  Date kept{20, 1, 2025};
  context_.debit_date = &kept;
  t_.term.press(kEnter);                                            // EuroBank
  t_.term.press({kHome, kEnter}).type("12").press(kEnter);          // Α/Α Μισθοδοσίας
  t_.term.press({kUp, kEnter}).type("0.30").press(kEnter);          // Ποσό κράτησης
  t_.term.press({kUp, kUp, kUp, kEnter}).type("25/1").press(kEnter);  // Ημερομηνία Χρέωσης
  t_.term.press(kEnter);                                            // Συνέχεια..
  run_until_out_of_keys();                                          // the totals wait for a key
  // The run's summary: the converter's own figures, then the file it wrote.
  EXPECT_EQ(t_.text(23, 9, 10), " Ατομα : 3");
  EXPECT_EQ(t_.text(23, 10, 24), " Συνολικό Ποσό : 1234.76");
  EXPECT_EQ(t_.text(23, 11, 17), " Κρατήσεις : 0.30");
  EXPECT_EQ(t_.text(23, 12, 7), "Αρχεία:");
  EXPECT_EQ(t_.text(23, 13, 20), "  euro\\F0000012.606 ");

  // No diskette: the file went to C:\euro. Header: customer code, payroll number in 6
  // digits, "H", the debit account, 3 employees, 1234.26 + 0.20 + 0.30 sent in cents(13),
  // the date entered. First detail: 1234.56 less the 0.30 charge in cents(10).
  ASSERT_EQ(written_files(), std::vector<std::string>{"inst/euro/F0000012.606"});
  const std::string file = dir_.read("inst/euro/F0000012.606");
  EXPECT_EQ(file.substr(0, 62), "1234567" "000012" "H" "00112233445566778899" "00003"
                                "0000000123476" "20250125" "00");
  const std::size_t detail = file.find("\r\n") + 2;
  EXPECT_EQ(file.substr(detail, 53), "1234567" "000012" "000001" "D" "00260"
                                     "012345678901234" "000" "0000123426");
  EXPECT_EQ(kept, (Date{25, 1, 2025}));
}

TEST_F(BankMenu, PiraeusWithoutChargeWritesBesideTheListAndAgrotikiShowsNoCharges) {
  use_diskette(true);
  t_.term.press({kDown, kEnter});                                  // Πειραιώς
  t_.term.press({kUp, kUp, kUp, kEnter}).press('0').press(kEnter); // Ποσό κράτησης 0
  t_.term.press({kEnter, kEnter});                                 // Συνέχεια.., a key
  run();
  // Header, three details and no charges record, 132 characters and CR LF each; the header
  // still counts the employees plus one, and sends 1235.06.
  const std::string pir = dir_.read("inst/PRINTS/SCH1.pir");
  ASSERT_EQ(pir.size(), 4u * 134);
  EXPECT_EQ(pir.substr(45, 20), "000000000123506" "00004");

  t_.term.press({kUp, kUp, kEnter, kEnter});                       // Αγροτική on the diskette
  run_until_out_of_keys();
  EXPECT_EQ(t_.text(23, 10, 24), " Συνολικό Ποσό : 1235.06");
  EXPECT_EQ(t_.text(23, 11, 7), "Αρχεία:");  // no charges line
  EXPECT_EQ(t_.text(23, 12, 13), "  A:\\pay.dat ");
  EXPECT_EQ(t_.text(23, 13, 1), "─");  // the frame closes below them
  const std::string pay = dir_.read("floppy/pay.dat");
  // Header, three details and the trailer of 110 characters with no separator.
  ASSERT_EQ(pay.size(), 5u * 110);
  EXPECT_EQ(pay.substr(0, 16), "1" "43" "12345" "10012025");
  EXPECT_EQ(pay.substr(440, 30), "3" "43" "12345" "0000003" "000000000123506");
}

TEST_F(BankMenu, AlphaBankOnTheDisketteReplacesTheOldFile) {
  use_diskette(true);
  dir_.write("floppy/bank", "old");
  t_.term.press({kDown, kDown, kEnter, kEnter, kEnter});
  run();
  const std::string bank = dir_.read("floppy/bank");
  ASSERT_EQ(bank.size(), 5u * 82);
  // The batch header: 3 employees, 1235.06 in cents(13) (no charge), dates of 16/01/2025.
  EXPECT_EQ(bank.substr(82, 80), "1" "001" "01" "831002002007879" "250116" "00003"
                                  "0000000123506" + std::string(27, ' ') + "20250116");
}

// A list the converters refuse is told on the message line and nothing is written: one
// without its closing line before the dialog, an amount too wide for EuroBank's cents(10)
// once the dialog is accepted.
TEST_F(BankMenu, ARefusalIsToldOnTheMessageLineAndWritesNothing) {
  const std::string sample = testing::sample_bank_list();
  std::string too_wide = sample;
  too_wide.replace(too_wide.find("     1234.56"), 12, "100000000.00");
  struct Case {
    std::string list;
    std::vector<int> keys;  // up to the refusal, which then waits for a key
    std::string message;
  };
  const std::vector<Case> cases = {
      {sample.substr(0, sample.rfind(std::string(74, '-'))), {kEnter},
       "SCH1.el3: η κατάσταση είναι ελλιπής: λείπει η γραμμή των συνόλων"},
      {too_wide, {kEnter, kEnter}, "Το ποσό 100000000.00 δε χωράει στο αρχείο της τράπεζας (10 ψηφία)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    dir_.write("inst/PRINTS/SCH1.el3", c.list);
    t_.term.press(c.keys);
    run_until_out_of_keys();
    EXPECT_EQ(t_.text(2, 24, static_cast<int>(utf8_to_cp737(c.message).size())), c.message);
    t_.term.press(c.keys).press(kEsc);
    run();
    EXPECT_EQ(t_.text(1, 24, 80), std::string(80, ' '));
    EXPECT_TRUE(written_files().empty());
  }
}

}  // namespace
}  // namespace payroll
