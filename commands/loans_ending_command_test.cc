#include "commands/loans_ending_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "commands/init_installation.h"
#include "core/base/report_output.h"
#include "platform/printer_models.h"
#include "platform/testing_temp_folder.h"
#include "reports/statements/loan_expiry.h"
#include "reports/statements/statement_testing.h"
#include "store/demo_office.h"
#include "store/demo_staff.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// The demo office as --init makes it; the expected printouts are written by the menu's
// writer over the demo services and staff themselves, in the order of the services list.
class LoansEndingCommand : public ::testing::Test {
 protected:
  LoansEndingCommand() {
    std::ostringstream out, err;
    EXPECT_EQ(init_installation({root(), "--demo"}, Program::permpay, out, err), 0) << err.str();
  }
  std::string root() const { return temp_ / "office"; }

  int run(const std::vector<std::string>& arguments, Program program = Program::permpay) {
    out_.str("");
    err_.str("");
    return run_loans_ending_command(arguments, program, root(), out_, err_);
  }

  // What the menu sends to an Epson printer (the model the programs start with) for the
  // demo services at `places` (0-based) of the teaching staff's list.
  static std::string printed(Date ending_by, const std::vector<int>& places) {
    const std::vector<ServicesRecord> demo = demo_services(StaffKind::teaching);
    testing::MemoryServices services;
    for (int i : places) services.services.push_back({demo[i].title(), demo_staff(StaffKind::teaching, i)});
    StringOutput out;
    print_loan_expiry({ending_by, true, true}, services, out, {});
    const PrinterModel epson = PrinterModel::epson;
    return printer_initialisation(epson, printer_sequences(epson)) + out.text();
  }
  std::string spooled(int port) const {
    return read_whole_file(fs::path(root()) / "spool" / ("lpt" + std::to_string(port) + ".prn"));
  }

  testing::TempFolder temp_;
  std::ostringstream out_, err_;
};

TEST_F(LoansEndingCommand, EveryServiceOntoThePrinterAsTheMenuPrintsIt) {
  ASSERT_EQ(run({"31/12/2030"}), 0) << err_.str();
  EXPECT_EQ(spooled(1), printed({31, 12, 2030}, {0, 1, 2}));
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(LoansEndingCommand, OneServiceOrATreasuryOnThePortOfTheOptionWords) {
  ASSERT_EQ(run({"--service", "nip2lar", "30/06/2027", "LPT2"}), 0) << err_.str();
  EXPECT_EQ(spooled(2), printed({30, 6, 2027}, {1}));
  fs::remove(fs::path(root()) / "spool/lpt2.prn");
  // "ΛΑΡΙΣΑΣ" is the public fund of the second school only.
  ASSERT_EQ(run({"--treasury", "λαρ", "30/06/2027", "LPT2"}), 0) << err_.str();
  EXPECT_EQ(spooled(2), printed({30, 6, 2027}, {1}));
  EXPECT_FALSE(fs::exists(fs::path(root()) / "spool/lpt1.prn"));
}

TEST_F(LoansEndingCommand, BadArgumentsPrintNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"31/02/2027"},
      {"30/06/2027", "--service", "NONE"},
      {"30/06/2027", "--service", "DIM1VOL", "--treasury", "ΒΟΛ"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    EXPECT_EQ(run(arguments), 2);
    EXPECT_NE(err_.str().find("usage: permpay --loans-ending"), std::string::npos) << err_.str();
  }
  EXPECT_EQ(run({"30/06/2027"}, Program::subpay), 2);  // subpay's staff have no loans
  EXPECT_FALSE(fs::exists(fs::path(root()) / "spool/lpt1.prn"));
}

}  // namespace
}  // namespace payroll
