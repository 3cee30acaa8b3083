#include "screens/sepa_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "exports/bank_test_list.h"
#include "exports/xml_testing.h"
#include "platform/keys.h"
#include "platform/testing_temp_folder.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using keys::kEnter;
using keys::kUp;

// As the bank menu's state: C:\PRINTS holds the sample list SCH1.el3 and is the current
// folder. The service's staff are the list's three employees with Greek IBANs in their
// records; the debit date kept is 20/01/2025; the clock stands at 10/01/2025 08:15:00.
class SepaMenu : public ::testing::Test {
 protected:
  SepaMenu() {
    dir_.write("inst/PRINTS/SCH1.el3", testing::sample_bank_list());
    paths_.change_folder("PRINTS");
    context_.list_file = "SCH1.el3";
    context_.today = {10, 1, 2025};
    context_.pay_month = 2;
    context_.pay_year = 2025;
    context_.paths = &paths_;
    context_.debit_date = &kept_;
    context_.clock = &clock_;
    context_.sepa_sources = [this] { return sources_; };
    sources_.staff = {
        {std::string("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"_cp), "012345678901234", "1", "1601101250000000012300695"},
        {std::string("ΝΙΚΑ ΜΑΡΙΑ"_cp), "987654321098765", "2", "1601101250000000012300695"},
        {std::string("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp), "111122223333444", "3", "1601101250000000012300695"},
    };
    sources_.debtor = {"ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ", "GR1601101250000000012300695", ""};
  }
  /// Runs the SEPA item until the scripted keys run out, leaving the screen as it stood.
  void run_until_out_of_keys() { EXPECT_THROW(bank_menu(t_.screen, context_), OutOfKeys); }
  bool shown(std::string_view utf8) {
    for (int y = 0; y < 25; ++y)
      if (t_.text(0, y, 80).find(utf8) != std::string::npos) return true;
    return false;
  }

  testing::TempFolder dir_;
  DosPathMapper paths_{DosPathSettings{dir_ / "inst", "", {}}};
  Date kept_{20, 1, 2025};
  FixedClock clock_{DateTime{{10, 1, 2025}, 8, 15, 0}};
  SepaSources sources_;
  BankMenuContext context_;
  TestScreen t_;
};

// Up from the first item wraps to SEPA, the last; its dialog offers the kept date and the
// file beside the list; Enter on " Συνέχεια.." writes it and shows the count and the sum
// of the list's amounts.
TEST_F(SepaMenu, WritesTheFileBesideTheListAndShowsTheTotals) {
  t_.term.press({kUp, kEnter});
  run_until_out_of_keys();
  EXPECT_TRUE(shown(" Ημερομηνία Χρέωσης  :  20/01/2025 (  Δευτέρα )"));
  EXPECT_TRUE(shown(" Ονομα Αρχείου       :  SCH1-el3.xml"));
  t_.term.press({kUp, kEnter, kEnter});
  run_until_out_of_keys();
  EXPECT_TRUE(shown(" Ατομα : 3"));
  EXPECT_TRUE(shown(" Συνολικό Ποσό : 1235.06"));
  EXPECT_FALSE(shown("Κρατήσεις"));
  const std::string file = dir_.read("inst/PRINTS/SCH1-el3.xml");
  EXPECT_NE(file.find("<MsgId>SCH1-el3-20250110081500</MsgId>"), std::string::npos);
  EXPECT_NE(file.find("<ReqdExctnDt>2025-01-20</ReqdExctnDt>"), std::string::npos);
  EXPECT_TRUE(testing::xmllint_validates(file, PAYROLL_SOURCE_DIR "/tests/schemas/pain.001.001.03.xsd"));
}

TEST_F(SepaMenu, ProblemsAreShownAndNothingIsWritten) {
  sources_.staff[1].record_iban = "";
  t_.term.press({kUp, kEnter, kEnter});
  run_until_out_of_keys();
  EXPECT_TRUE(shown(" Το αρχείο SEPA δεν γράφτηκε:"));
  EXPECT_TRUE(shown(" γραμμή 6: ΝΙΚΑ ΜΑΡΙΑ: χωρίς IBAN στο iban.csv ή στην καρτέλα"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "inst/PRINTS/SCH1-el3.xml"));
}

}  // namespace
}  // namespace payroll
