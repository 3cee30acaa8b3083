// The frame every batch command runs in: its entry of the usage (name, what it does, the
// flag tables of its forms) and the one handler of its failures. A command's job throws;
// the handler turns what it throws into the status and one message on the error stream:
//
//   bad arguments (BadArguments)   status 2, "--cmd: <message>" and the command's usage
//   a job that failed (anything)   status 1, "--cmd: <message>": a file error, an exit code,
//                                  a refusal or a settings-file error in Greek with what
//                                  failed (store/failure_message.h), a refused bank list's
//                                  or a CommandFailure's own text
//
// so that no batch command ends by an exception, whatever its job throws.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/flag_table.h"
#include "core/base/program.h"

namespace payroll {

/// A job that failed with a message of its own (UTF-8; a report of several problems may
/// take further lines): status 1.
struct CommandFailure {
  std::string message;
};

struct CommandUsage {
  std::string_view name;  ///< "--calc"
  Programs programs = Programs::both;
  std::string_view does;  ///< for --help
  /// The flags of each form of the command line; a form whose first row is the command's
  /// own flag ("--bank eurobank|...") shows it in place of the name.
  std::vector<std::vector<FlagRow>> forms;
};

/// The usage lines of the command without a lead: the first holds the name and the flags
/// that fit, further lines the rest, broken so that "usage: PROGRAM " and the lines stay
/// within 80 columns.
std::vector<std::string> usage_lines(const CommandUsage& command, Program program);

/// `lead`, the program's name and the usage lines, the further ones under the first flag,
/// each ending in a line end; empty for a command the program does not have.
std::string usage_block(const CommandUsage& command, Program program, std::string_view lead);

/// "usage: permpay --calc ..." with the continuation lines under the first flag, ending in
/// a line end; empty for a command the program does not have.
std::string usage_text(const CommandUsage& command, Program program);

/// Runs the job of `command` and returns its status (the job's own when it returns); a
/// command the program does not have is a bad argument.
int run_framed(const CommandUsage& command, Program program, std::ostream& err,
               const std::function<int()>& job);

}  // namespace payroll
