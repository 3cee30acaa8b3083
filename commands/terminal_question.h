// A secret asked on the controlling terminal of the process (/dev/tty), never taken from an
// argument or the environment, so that it stays out of the shell's history, of the process
// list and of the scripts that run the command. What is typed is not echoed.
#pragma once

#include <string>
#include <string_view>

namespace payroll {

/// Writes `prompt` (UTF-8) on the terminal and returns the line typed, without its line end.
/// CommandFailure `no_terminal` when the process has none; the terminal's echo is restored
/// whatever happens.
std::string ask_on_terminal(std::string_view prompt, const std::string& no_terminal);

}  // namespace payroll
