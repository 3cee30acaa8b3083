#include "commands/batch_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <system_error>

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
  // subpay's 400-byte records are not what the staff export reads.
  EXPECT_EQ(run_batch_command({"--employees", "--service", "X", "--format", "csv"}, Program::subpay,
                              out, err),
            2);
}

}  // namespace
}  // namespace payroll
