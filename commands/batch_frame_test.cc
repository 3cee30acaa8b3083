/*
 * Pins the usage layout to literal text, so a change to the line breaking or the indent shows here
 * first.
 */
#include "commands/batch_frame.h"

#include <gtest/gtest.h>

#include "commands/calc_command.h"
#include "commands/init_installation.h"
#include "commands/loans_ending_command.h"
#include "commands/payroll_command.h"
#include "commands/tax_command.h"

namespace payroll {
namespace {

TEST(CommandUsage, ContinuationLinesStandUnderTheFirstFlag) {
  // The further lines start after 25 blanks: 7 for "usage: ", 7 for "subpay ", 10 for "--tax-file"
  // and one blank.
  EXPECT_EQ(usage_text(tax_file_command(), Program::subpay),
            "usage: subpay --tax-file month|year|fmy --service CODE [--slot S]\n"
            "                         [--no-headings] [--year Y] [--positions 3,1,7]\n"
            "                         [--name DOSNAME] [--admin]\n");
  EXPECT_EQ(usage_text(init_command(), Program::permpay),
            "usage: permpay --init DIR [--demo [--employees N]]\n");
  // Both programs compute the bonuses; the commands a program lacks have no usage.
  for (const Program p : {Program::permpay, Program::subpay})
    EXPECT_NE(usage_text(calc_command_spec(), p).find("--bonus"), std::string::npos);
  // The text is wholly empty, without even the "usage: " lead.
  EXPECT_EQ(usage_text(loans_ending_command(), Program::subpay), "");
}

}  // namespace
}  // namespace payroll
