/*
 * Pins the layout of the usage texts and their agreement with the help. The first test compares
 * whole texts and checks which flags and commands each program has. The second turns each usage
 * into the form the help gives it and searches the help for that block.
 */
#include "core/base/command_usage.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(CommandUsage, ContinuationLinesStandUnderTheFirstFlag) {
  EXPECT_EQ(usage_text(BatchCommand::tax_file, Program::subpay),
            "usage: subpay --tax-file month|year|fmy --service CODE [--slot S]\n"
            "                         [--no-headings] [--year Y] [--positions 3,1,7]\n"
            "                         [--name DOSNAME] [--admin]\n");
  EXPECT_EQ(usage_text(BatchCommand::init, Program::permpay),
            "usage: permpay --init DIR [--demo [--employees N]]\n");
  // subpay's own computation flags; the commands it lacks have no usage.
  EXPECT_EQ(usage_text(BatchCommand::calc, Program::subpay).find("--bonus"), std::string::npos);
  // The counterpart of the check above: the flag does exist in permpay's entry, so its absence in
  // subpay's shows that the two calc entries are told apart.
  EXPECT_NE(usage_text(BatchCommand::calc, Program::permpay).find("--bonus"), std::string::npos);
  for (BatchCommand c : {BatchCommand::payroll, BatchCommand::employees, BatchCommand::bank})
    EXPECT_EQ(usage_text(c, Program::subpay), "");
}

// --help lists each command of the program with the very lines its usage shows.
TEST(CommandUsage, HelpListsEveryCommandOfTheProgramAsItsUsageShowsIt) {
  const struct {
    Program program;
    // Each of these needs a usage in its program, because substr(7) below throws on an empty text.
    std::vector<BatchCommand> commands;
    std::vector<std::string> absent;
  } cases[] = {
      {Program::permpay,
       {BatchCommand::init, BatchCommand::settings, BatchCommand::calc, BatchCommand::payroll,
        BatchCommand::employees, BatchCommand::bank, BatchCommand::tax_file, BatchCommand::payslips,
        BatchCommand::help},
       {}},
      {Program::subpay,
       {BatchCommand::init, BatchCommand::settings, BatchCommand::calc, BatchCommand::tax_file,
        BatchCommand::help},
       {"subpay --payroll", "subpay --employees", "subpay --bank", "subpay --payslips"}},
  };
  for (const auto& c : cases) {
    const std::string help = help_text(c.program);
    for (BatchCommand command : c.commands) {
      std::string usage = usage_text(command, c.program);
      SCOPED_TRACE(usage);
      // The usage without "usage: " and with the help's two blanks in front of each line.
      std::string listed = "  " + usage.substr(7);
      // Each further line loses five blanks, the seven of "usage: " less the help's two. The text
      // ends in a line end, so the last one found sits at size() - 1 and stops the loop before
      // find can return npos.
      for (std::size_t at = listed.find('\n'); at + 1 < listed.size(); at = listed.find('\n', at + 1))
        listed.erase(at + 1, 5);
      EXPECT_NE(help.find(listed), std::string::npos) << help;
    }
    for (const std::string& word : c.absent) EXPECT_EQ(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace payroll
