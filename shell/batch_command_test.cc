/*
 * Runs the dispatcher on string streams and the message builder on thrown exceptions. Commands are
 * judged by their status and by the stream that received the text: help on the output, complaints
 * on the error stream. The expected help and usage come from the functions that hold them, so
 * rewording the table does not break these tests.
 */
#include "shell/batch_command.h"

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
  // The first argument alone decides, so --init after a plain word does not start a batch command.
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

TEST(BatchCommandTest, FailureMessagesAreGreekAndNameWhatFailed) {
  struct Case {
    // Cases hold a function that throws, not an exception value, because failure_message() needs
    // an exception in the course of being handled.
    std::function<void()> fail;
    std::string message;
  };
  const Case cases[] = {
      {[] { throw IoError{101, "/srv/office/sxoleia/prints/ΣΧΟΛ1.mis"}; },
       "Ο δίσκος είναι γεμάτος (101): /srv/office/sxoleia/prints/ΣΧΟΛ1.mis"},
      {[] { throw IoError{152, "A:"}; }, "Το drive δεν είναι έτοιμο (152): A:"},
      {[] { throw ProgramEnd{5}; }, "Υπάρχουν αρνητικά ποσά (exit code 5)"},
      {[] { throw RecordRefused(std::string("Υπάρχουν αρνητικά ποσά: α/α 2 ΠΑΠΑΣ"_cp)); },
       "Υπάρχουν αρνητικά ποσά: α/α 2 ΠΑΠΑΣ"},
      // The library's folder operations, with its error number and path but not its words.
      {[] {
         // make_error_code() on std::errc gives a generic code whose value is the errno number,
         // ENOTDIR here; the platform's mapping turns it into 3.
         throw std::filesystem::filesystem_error("cannot create directories", "/srv/office/xml",
                                                 std::make_error_code(std::errc::not_a_directory));
       },
       "Δε βρίσκω το μονοπάτι (3): /srv/office/xml"},
      {[] { throw std::bad_alloc(); }, "Μεγαλώστε το heap (203)"},
      {[] { throw std::runtime_error("basic_filebuf::underflow error reading the file"); },
       "Αγνωστο λάθος"},
  };
  for (const Case& c : cases) {
    try {
      c.fail();
      // FAIL() records the failure and returns from the test, so a case that throws nothing also
      // stops the cases after it.
      FAIL() << "nothing thrown";
    } catch (...) {
      EXPECT_EQ(failure_message(), c.message);
    }
  }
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
    // Run as permpay because --employees is dispatched for that program only; under subpay it
    // would print the whole help text instead of the command's usage.
    EXPECT_EQ(run_batch_command(c.words, Program::permpay, out, err), 2);
    // Comparing only the end leaves room for a line about the particular mistake before the usage.
    EXPECT_TRUE(err.str().ends_with(usage_text(c.command, Program::permpay))) << err.str();
  }
}

}  // namespace
}  // namespace payroll
