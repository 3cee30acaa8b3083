/*
 * Checks the statement command by comparing the bytes in the spool file with a printout made
 * directly by the statement writer over the same demo data. The fixture builds a demo office for
 * both programs in a temporary folder, run() executes the command there, and printed() produces
 * the expected bytes from services held in memory. A last test covers refused arguments and the
 * absence of any spool file.
 */
#include "commands/statement_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "commands/init_installation.h"
#include "core/base/cp737.h"
#include "core/base/report_output.h"
#include "platform/clock.h"
#include "platform/printer_models.h"
#include "platform/testing_temp_folder.h"
#include "reports/statements/statement_list.h"
#include "reports/statements/statement_testing.h"
#include "store/demo_office.h"
#include "store/demo_staff.h"
#include "store/subpay_demo_staff.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

template <class Record>
using MemoryServices = testing::BasicMemoryServices<Record>;

// The demo office of both programs as --init makes it; the expected printouts are written by
// the menu's writer over the demo services and staff themselves, after the initialisation of
// the Epson printer the programs start with.
class StatementCommand : public ::testing::Test {
 protected:
  StatementCommand() {
    std::ostringstream out, err;
    // Both programs are set up under the same root, so a test can run either one without further
    // preparation.
    for (Program program : {Program::permpay, Program::subpay})
      EXPECT_EQ(init_installation({root(), "--demo"}, program, out, err), 0) << err.str();
  }
  std::string root() const { return temp_ / "office"; }

  int run(const std::vector<std::string>& arguments, Program program = Program::permpay) {
    // Emptied before each run, so that in a loop of cases the messages of one case do not reach
    // the next.
    out_.str("");
    err_.str("");
    return run_statement_command(arguments, program, root(), out_, err_);
  }
  // The spool file is appended to, so it equals a single printout only because each test has its
  // own folder and prints at most once.
  std::string spooled() const { return read_whole_file(fs::path(root()) / "spool/lpt1.prn"); }

  template <class Record>
  static std::string printed(const StatementChoices& c, MemoryServices<Record>& services) {
    StringOutput out;
    print_statement(c, services, out, {});
    return printer_initialisation(PrinterModel::epson, printer_sequences(PrinterModel::epson)) + out.text();
  }

  testing::TempFolder temp_;
  std::ostringstream out_, err_;
};

TEST_F(StatementCommand, ABranchInEveryServiceInAlphabeticalOrder) {
  // The branch is typed in small Greek letters while the expected choices hold capitals, which
  // also proves the conversion of --value.
  ASSERT_EQ(run({"1", "--value", "πε70", "--alphabetical"}), 0) << err_.str();
  MemoryServices<EmployeeRecord> services;
  const std::vector<ServicesRecord> demo = demo_services(StaffKind::teaching);
  // With no scope flag the whole list is printed, so the three services must be added in list
  // order.
  for (int i = 0; i < 3; ++i) services.services.push_back({demo[i].title(), demo_staff(StaffKind::teaching, i)});
  StatementChoices c;
  c.criterion = 1;
  c.typed = "ΠΕ70"_cp;
  c.alphabetical = true;
  EXPECT_EQ(spooled(), printed(c, services));
  EXPECT_NE(spooled().find("του κλαδου ΠΕ70"_cp), std::string::npos);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(StatementCommand, ALoanOfTheDeletedTooInOneAdministrativeService) {
  ASSERT_EQ(run({"15", "--deleted", "--service", "DIOIKVOL", "--admin"}), 0) << err_.str();
  MemoryServices<EmployeeRecord> services;
  services.services.push_back({demo_services(StaffKind::administrative)[0].title(),
                               demo_staff(StaffKind::administrative, 0)});
  StatementChoices c;
  c.criterion = 15;
  c.deleted = true;
  // Has to agree with --admin above, from which the command derives the same choice.
  c.teaching = false;
  EXPECT_EQ(spooled(), printed(c, services));
}

TEST_F(StatementCommand, SubpaysCriteriaOverItsRecords) {
  // The prefix is expected to select one service only, the second of the demo list, hence index 1
  // below.
  ASSERT_EQ(run({"1", "--value", "ΠΕ70", "--treasury", "ΛΑΡ"}, Program::subpay), 0) << err_.str();
  MemoryServices<SubpayRecord> services;
  // These staff depend on a date, so the expected ones are made for the system's today.
  services.services.push_back({demo_services(StaffKind::teaching)[1].title(),
                               demo_substitutes(StaffKind::teaching, 1, SystemClock().today())});
  StatementChoices c;
  c.criterion = 1;
  c.typed = "ΠΕ70"_cp;
  EXPECT_EQ(spooled(), printed(c, services));
}

TEST_F(StatementCommand, BadArgumentsPrintNothing) {
  // The cases stop at different stages: 33 is outside the flag's own range, 20 passes it but
  // exceeds subpay's list, and the unknown service is noticed only after the services list is
  // loaded.
  const struct {
    std::vector<std::string> arguments;
    Program program;
    std::string message;
  } cases[] = {
      {{"1"}, Program::permpay, "--value is missing"},
      {{"4", "--value", "10"}, Program::permpay, "--value: the criterion takes no value"},
      {{"33"}, Program::permpay, "CRITERION: \"33\" is not a number from 0 to 32"},
      {{"20"}, Program::subpay, "CRITERION: \"20\" is not a number from 0 to 19"},
      {{"2", "--value", "1a"}, Program::permpay, "--value: \"1A\" is not a number from -99 to 999"},
      {{"1", "--value", "ΠΕ70ΠΕ70"}, Program::permpay, "--value: 1 to 6 characters, not \"ΠΕ70ΠΕ70\""},
      {{"4", "--service", "NONE"}, Program::permpay,
       "no service NONE in the services list " + (fs::path(root()) / "sxoleia/sxoleia.dat").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.arguments, c.program), 2);
    // Only the first line is compared, whatever may follow it on the error stream.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "--statement: " + c.message);
  }
  // Checked after all the cases, so it shows that none of them got as far as the printer.
  EXPECT_FALSE(fs::exists(fs::path(root()) / "spool/lpt1.prn"));
}

}  // namespace
}  // namespace payroll
