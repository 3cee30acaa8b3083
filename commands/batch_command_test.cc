/*
 * Checks how a command line is recognised, dispatched and answered: the status, and which stream
 * gets the text. The expected usages come from the same CommandUsage tables the commands hand out,
 * so an added optional flag needs no change here, while a changed layout of the help does.
 */
#include "commands/batch_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/back_pay_command.h"
#include "commands/bank_command.h"
#include "commands/calc_command.h"
#include "commands/employee_export.h"
#include "commands/init_installation.h"
#include "commands/installation_check.h"
#include "commands/payroll_command.h"
#include "commands/tax_command.h"

namespace payroll {
namespace {

TEST(BatchCommandTest, OnlyArgumentsBeginningWithTwoDashesAreCommands) {
  EXPECT_TRUE(is_batch_command({"--init", "x"}));
  // The first word alone decides, so a later "--init" does not count, and an empty command line
  // has no first word.
  EXPECT_FALSE(is_batch_command({"EPSON", "--init"}));
  EXPECT_FALSE(is_batch_command({}));
}

TEST(BatchCommandTest, UnknownCommand) {
  std::ostringstream out, err;
  EXPECT_EQ(run_batch_command({"--frobnicate"}, Program::subpay, out, err), 2);
  EXPECT_NE(err.str().find("subpay: unknown command --frobnicate"), std::string::npos);
  EXPECT_NE(err.str().find(help_text(Program::subpay)), std::string::npos);  // every command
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
    const CommandUsage& command;
  } cases[] = {
      {{"--init"}, init_command()},
      {{"--settings"}, settings_command()},
      {{"--calc", "--month", "13"}, calc_command_spec()},
      {{"--employees", "--format", "xls"}, employee_export_command()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0]);
    std::ostringstream out, err;
    // The --calc words are wrong twice: month 13 is outside 1 to 12 and the required --service is
    // missing. Only the end of the message is compared, so it does not matter which is reported.
    EXPECT_EQ(run_batch_command(c.words, Program::permpay, out, err), 2);
    EXPECT_TRUE(err.str().ends_with(usage_text(c.command, Program::permpay))) << err.str();
  }
}

// --help lists each command of the program with the very lines its usage shows.
TEST(BatchCommandTest, HelpListsEveryCommandOfTheProgramAsItsUsageShowsIt) {
  const struct {
    Program program;
    std::vector<const CommandUsage*> commands;
    std::vector<std::string> absent;
  } cases[] = {
      {Program::permpay,
       {&init_command(), &settings_command(), &calc_command_spec(), &payroll_command(),
        &employee_export_command(), &bank_command(), &tax_file_command(), &installation_check_command()},
       {}},
      {Program::subpay,
       {&init_command(), &settings_command(), &calc_command_spec(), &payroll_command(),
        &employee_export_command(), &bank_command(), &tax_file_command(), &installation_check_command(),
        &back_pay_command()},
       {"subpay --loans-ending"}},
  };
  for (const auto& c : cases) {
    const std::string help = help_text(c.program);
    for (const CommandUsage* command : c.commands) {
      // A case may list only commands its program has: the usage of another is empty, and
      // substr(7) would throw on it.
      std::string usage = usage_text(*command, c.program);
      SCOPED_TRACE(usage);
      // The usage without "usage: " and with the help's two blanks in front of each line.
      std::string listed = "  " + usage.substr(7);
      // Further lines are indented by the width of the lead, so they hold 7 - 2 = 5 blanks too
      // many for the help. The loop ends at the line end that closes the text; without one, find
      // would give npos, and npos + 1 wraps to 0, which passes the test.
      for (std::size_t at = listed.find('\n'); at + 1 < listed.size(); at = listed.find('\n', at + 1))
        listed.erase(at + 1, 5);
      EXPECT_NE(help.find(listed), std::string::npos) << help;
    }
    for (const std::string& word : c.absent) EXPECT_EQ(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace payroll
