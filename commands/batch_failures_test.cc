// Every batch command through the one frame, fed what goes wrong in an office: no
// installation where it runs, a service the services list does not have, a flag it does not
// take and a file that fails. A failed job says so in one line and ends with status 1; bad
// arguments say what is wrong, show the command's usage and end with status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "commands/bank_command.h"
#include "commands/batch_command.h"
#include "commands/calc_command.h"
#include "commands/employee_export.h"
#include "commands/init_installation.h"
#include "commands/installation_check.h"
#include "commands/loans_ending_command.h"
#include "commands/payroll_command.h"
#include "commands/statement_command.h"
#include "commands/tax_command.h"
#include "commands/year_end_command.h"
#include "exports/bank_test_list.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

class BatchFailures : public ::testing::Test {
 protected:
  BatchFailures() {
    std::ostringstream out, err;
    EXPECT_EQ(init_installation({temp_ / "demo", "--demo"}, Program::permpay, out, err), 0) << err.str();
    fresh_office();
    fs::create_directory(nowhere());
  }
  // The demo office as --init made it, and a bank list of DIM1VOL outside it.
  void fresh_office() {
    fs::remove_all(office());
    fs::copy(temp_ / "demo", office(), fs::copy_options::recursive);
    temp_.write("elsewhere/DIM1VOL.el1", testing::sample_bank_list());
  }
  std::string office() const { return temp_ / "office"; }
  std::string nowhere() const { return temp_ / "nowhere"; }
  std::string list() const { return temp_ / "elsewhere/DIM1VOL.el1"; }

  // The command run in `root`; its status, and what it wrote on the error stream.
  int run(const Words& words, const std::string& root, Program program = Program::permpay) {
    out_.str("");
    err_.str("");
    return run_batch_command(words, program, out_, err_, root);
  }

  // A file of the office that cannot be opened as one: a folder in its place.
  void folder_in_place_of(const std::string& file) const {
    fs::remove_all(fs::path(office()) / file);
    fs::create_directory(fs::path(office()) / file);
  }

  testing::TempFolder temp_;
  std::ostringstream out_, err_;
};

const Words kPayroll = {"--payroll", "--service", "DIM1VOL", "--month", "3", "--year", "2010"};
const Words kCalc = {"--calc", "--service", "DIM1VOL", "--month", "3", "--year", "2010"};
const Words kEmployees = {"--employees", "--service", "DIM1VOL", "--format", "csv"};
const Words kTaxFile = {"--tax-file", "fmy", "--service", "DIM1VOL"};

Words with(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// A failed job: one line, status 1, nothing on the standard output.
TEST_F(BatchFailures, AFailedJobSaysWhatFailedInOneLine) {
  const fs::path o = office();
  const fs::path n = nowhere();
  struct Case {
    const char* what;
    std::function<void()> damage;
    Words words;
    bool in_office;
    Program program;
    std::string message;
  };
  auto none = [] {};
  auto no_employee_file = [this] { folder_in_place_of("sxoleia/DIM1VOL.eap"); };
  const std::string no_path = "Δε βρίσκω το μονοπάτι (3): ";
  const std::string refused = "Δε με θέλει το αρχείο (5): ";
  const std::vector<Case> cases = {
      // No installation where the command runs: its working folder is not there.
      {"payroll, no installation", none, kPayroll, false, Program::permpay,
       "--payroll: " + no_path + (n / "sxoleia").string()},
      {"calc, no installation", none, kCalc, false, Program::permpay,
       "--calc: " + no_path + (n / "sxoleia").string()},
      {"subpay calc, no installation", none, kCalc, false, Program::subpay,
       "--calc: " + no_path + (n / "anapl").string()},
      {"employees, no installation", none, kEmployees, false, Program::permpay,
       "--employees: " + no_path + (n / "sxoleia").string()},
      {"tax file, no installation", none, kTaxFile, false, Program::permpay,
       "--tax-file: " + no_path + (n / "sxoleia").string()},
      {"bank, no installation", none, {"--bank", "alpha", "--list", list(), "--service", "DIM1VOL"},
       false, Program::permpay, "--bank: " + no_path + (n / "sxoleia").string()},
      {"statement, no installation", none, {"--statement", "4"}, false, Program::permpay,
       "--statement: " + no_path + (n / "sxoleia").string()},
      {"loans ending, no installation", none, {"--loans-ending", "30/06/2027"}, false, Program::permpay,
       "--loans-ending: " + no_path + (n / "sxoleia").string()},
      {"year end, no installation", none, {"--year-end", "--service", "DIM1VOL"}, false,
       Program::permpay, "--year-end: " + no_path + (n / "sxoleia").string()},
      {"settings, no installation", none, {"--settings", (n / "none").string(), "--banner-1", "X"},
       false, Program::permpay, "--settings: " + no_path + (n / "none/main1.dat").string()},
      // A file that fails.
      {"payroll, employee file", no_employee_file, kPayroll, true, Program::permpay,
       "--payroll: " + refused + (o / "sxoleia/DIM1VOL.eap").string()},
      {"calc, employee file", no_employee_file, kCalc, true, Program::permpay,
       "--calc: " + refused + (o / "sxoleia/DIM1VOL.eap").string()},
      {"employees, employee file", no_employee_file, kEmployees, true, Program::permpay,
       "--employees: " + refused + (o / "sxoleia/DIM1VOL.eap").string()},
      {"tax file, register", [this] { folder_in_place_of("sxoleia/mhtr/DIM1VOL.mtr"); },
       kTaxFile, true, Program::permpay,
       "--tax-file: " + refused + (o / "sxoleia/mhtr/DIM1VOL.mtr").string()},
      {"payroll, no prints folder to write the list in",
       [this] {
         fs::remove_all(fs::path(office()) / "sxoleia/prints");
         temp_.write("office/sxoleia/prints", "");
       },
       kPayroll, true, Program::permpay,
       "--payroll: " + no_path + (o / "sxoleia/prints/DIM1VOL.mis").string()},
      {"bank, a torn list",
       [this] { temp_.write("elsewhere/DIM1VOL.el1", testing::sample_bank_list().substr(0, 100)); },
       {"--bank", "alpha", "--list", list(), "--service", "DIM1VOL"}, true, Program::permpay,
       "--bank: " + list() + ": η κατάσταση είναι ελλιπής: λείπει η γραμμή των συνόλων"},
      {"bank, a list that is a folder", [this] { fs::create_directory(temp_ / "folder.el1"); },
       {"--bank", "alpha", "--list", temp_ / "folder.el1"}, true, Program::permpay,
       "--bank: Δε με θέλει το αρχείο: " + temp_ / "folder.el1"},
      {"loans ending, a printer that cannot be opened",
       [this] { temp_.write("office/spool", ""); }, {"--loans-ending", "30/06/2027"}, true,
       Program::permpay, "--loans-ending: " + refused + (o / "spool").string()},
      {"init, inside a plain file", none, {"--init", (o / "main1.dat/office").string()}, true,
       Program::permpay, "--init: " + no_path + (o / "main1.dat/office").string()},
      {"settings, its file", [this] { folder_in_place_of("main1.dat"); },
       {"--settings", o.string(), "--banner-1", "X"}, true, Program::permpay,
       "--settings: " + refused + (o / "main1.dat").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_office();
    c.damage();
    EXPECT_EQ(run(c.words, c.in_office ? office() : nowhere(), c.program), 1);
    EXPECT_EQ(err_.str(), c.message + "\n");
    EXPECT_EQ(out_.str(), "");
  }
}

// The installation check tells a folder without working folders on its standard output.
TEST_F(BatchFailures, TheCheckOfNoInstallationReportsTheMissingServicesLists) {
  EXPECT_EQ(run({"--check"}, nowhere()), 1);
  EXPECT_EQ(out_.str(), "sxoleia: sxoleia.dat: ΤΟ ΑΡΧΕΙΟ ΛΕΙΠΕΙ\ndioik: sxoleia.dat: ΤΟ ΑΡΧΕΙΟ ΛΕΙΠΕΙ\n");
  EXPECT_EQ(err_.str(), "");
}

// Bad arguments: what is wrong, the command's usage, status 2, nothing written.
TEST_F(BatchFailures, BadArgumentsShowWhatIsWrongAndTheUsage) {
  const std::string services_list = (fs::path(office()) / "sxoleia/sxoleia.dat").string();
  const std::string no_service = "no service NONE in the services list " + services_list;
  const Words unknown = {"--frobnicate"};
  struct Case {
    Words words;
    const CommandUsage& command;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--payroll", "--service", "NONE", "--month", "3", "--year", "2010"}, payroll_command(),
       "--payroll: " + no_service},
      {{"--calc", "--service", "NONE", "--month", "3", "--year", "2010"}, calc_command_spec(),
       "--calc: " + no_service},
      {{"--employees", "--service", "NONE", "--format", "csv"}, employee_export_command(),
       "--employees: " + no_service},
      {{"--tax-file", "fmy", "--service", "NONE"}, tax_file_command(), "--tax-file: " + no_service},
      {{"--bank", "alpha", "--list", list(), "--service", "NONE"}, bank_command(), "--bank: " + no_service},
      {with(kPayroll, unknown), payroll_command(), "--payroll: unknown argument \"--frobnicate\""},
      {with(kCalc, unknown), calc_command_spec(), "--calc: unknown argument \"--frobnicate\""},
      {with(kEmployees, unknown), employee_export_command(), "--employees: unknown argument \"--frobnicate\""},
      {with(kTaxFile, unknown), tax_file_command(), "--tax-file: unknown argument \"--frobnicate\""},
      {{"--bank", "alpha", "--list", list(), "--frobnicate"}, bank_command(),
       "--bank: unknown argument \"--frobnicate\""},
      {{"--statement", "4", "--service", "NONE"}, statement_command(), "--statement: " + no_service},
      {{"--loans-ending", "30/06/2027", "--service", "NONE"}, loans_ending_command(),
       "--loans-ending: " + no_service},
      {{"--year-end", "--service", "NONE"}, year_end_command(), "--year-end: " + no_service},
      {{"--year-end", "--service", "DIM1VOL", "--frobnicate"}, year_end_command(),
       "--year-end: unknown argument \"--frobnicate\""},
      {{"--statement", "4", "--frobnicate"}, statement_command(), "--statement: unknown argument \"--frobnicate\""},
      {{"--loans-ending", "30/06/2027", "--frobnicate"}, loans_ending_command(),
       "--loans-ending: unknown argument \"--frobnicate\""},
      {{"--check", "--frobnicate"}, installation_check_command(), "--check: unknown argument \"--frobnicate\""},
      {{"--init", temp_ / "new", "--frobnicate"}, init_command(), "--init: unknown argument \"--frobnicate\""},
      {{"--settings", office(), "--frobnicate"}, settings_command(),
       "--settings: unknown argument \"--frobnicate\""},
      // The table's own rules: a value missing, a flag twice, a flag without the one it goes
      // with, a required flag left out, a word too many, a flag of the other program.
      {{"--payroll", "--service", "--month", "3", "--year", "2010"}, payroll_command(),
       "--payroll: --service needs a value"},
      {with(kCalc, {"--month", "4"}), calc_command_spec(), "--calc: --month is given twice"},
      {{"--init", temp_ / "new", "--employees", "10"}, init_command(),
       "--init: --employees goes with --demo, which is missing"},
      {{"--employees", "--service", "DIM1VOL"}, employee_export_command(), "--employees: --format is missing"},
      {{"--tax-file", "--service", "DIM1VOL"}, tax_file_command(), "--tax-file: month|year|fmy is missing"},
      {{"--init", temp_ / "new", temp_ / "other"}, init_command(),
       "--init: unexpected argument \"" + temp_ / "other" + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.words, office()), 2);
    EXPECT_EQ(err_.str(), c.message + "\n" + usage_text(c.command, Program::permpay));
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_FALSE(fs::exists(temp_ / "new"));
  // subpay pays a month's days of service: --days answers only a bonus's days.
  EXPECT_EQ(run({"--calc", "--service", "DIM1VOL", "--month", "3", "--year", "2010", "--days", "3"},
                office(), Program::subpay),
            2);
  EXPECT_EQ(err_.str(), "--calc: --days is a subpay flag of --bonus only\n" + usage_text(calc_command_spec(), Program::subpay));
  // A command of the other program is no command of this one.
  EXPECT_EQ(run({"--loans-ending", "--service", "DIM1VOL"}, office(), Program::subpay), 2);
  EXPECT_TRUE(err_.str().starts_with("subpay: unknown command --loans-ending\n")) << err_.str();
}

}  // namespace
}  // namespace payroll
