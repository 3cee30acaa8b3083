#include "commands/batch_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/record_file.h"

namespace payroll {
namespace {

TEST(BatchCommandTest, OnlyArgumentsBeginningWithTwoDashesAreCommands) {
  EXPECT_TRUE(is_batch_command({"--init", "x"}));
  EXPECT_FALSE(is_batch_command({"EPSON", "--init"}));
  EXPECT_FALSE(is_batch_command({}));
}

TEST(BatchCommandTest, UnknownCommand) {
  std::ostringstream out, err;
  EXPECT_EQ(run_batch_command({"--frobnicate"}, Program::subpay, out, err), 2);
  EXPECT_NE(err.str().find("subpay: unknown command --frobnicate"), std::string::npos);
  EXPECT_NE(err.str().find(help_text(Program::subpay)), std::string::npos);  // every command
  // subpay's 400-byte records are not what the staff export reads.
  EXPECT_EQ(run_batch_command({"--employees", "--service", "X", "--format", "csv"}, Program::subpay,
                              out, err),
            2);
}

TEST(BatchCommandTest, HelpListsTheCommandsOnTheStandardOutput) {
  std::ostringstream out, err;
  EXPECT_EQ(run_batch_command({"--help"}, Program::permpay, out, err), 0);
  EXPECT_EQ(out.str(), help_text(Program::permpay));
  EXPECT_EQ(err.str(), "");
}

// A bad argument shows the command's own entry of the table --help lists.
TEST(BatchCommandTest, BadArgumentsShowTheUsageOfTheCommand) {
  const struct {
    std::vector<std::string> words;
    BatchCommand command;
  } cases[] = {
      {{"--init"}, BatchCommand::init},
      {{"--settings"}, BatchCommand::settings},
      {{"--calc", "--month", "13"}, BatchCommand::calc},
      {{"--employees", "--format", "xls"}, BatchCommand::employees},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0]);
    std::ostringstream out, err;
    EXPECT_EQ(run_batch_command(c.words, Program::permpay, out, err), 2);
    EXPECT_TRUE(err.str().ends_with(usage_text(c.command, Program::permpay))) << err.str();
  }
}

}  // namespace
}  // namespace payroll
