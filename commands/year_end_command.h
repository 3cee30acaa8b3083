// The year end of one service without the menu, with every guarantee of the menu's
// "Τέλος έτους" (reports/register/year_end_run.h):
//
//   --year-end --service CODE [--admin]
//
// in the working folder of the staff kind (--admin: the administrative one). The year that
// closes is the one before the payroll year the program starts with, as in the menu. The
// year-end code of the installation is asked on the terminal, never taken from an argument
// or the environment; the command is the clerk's yes, so nothing else is asked. What an
// interrupted year end of the service left is finished first (and said so on `out`).
//
// Status: 0 the year closed (the run summary on `out`: the employees kept and the files by
// their folder's name) or an interrupted one finished; 1 a wrong code or no terminal to ask
// it on, a service without its employee file, a year closed already, or a file error, with
// nothing changed unless an interrupted year end was finished; 2 bad arguments or a service
// the services list does not have.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"
#include "platform/clock.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& year_end_command();

/// How the year-end code is asked: the terminal's answer (UTF-8) or a test's.
using AskYearEndCode = std::function<std::string()>;

/// `arguments` are those after "--year-end"; `root` is the installation folder.
int run_year_end_command(const std::vector<std::string>& arguments, Program program,
                         const std::filesystem::path& root, std::ostream& out, std::ostream& err,
                         const Clock& clock, const AskYearEndCode& ask_code);

/// With the system clock, the code asked on the terminal.
int run_year_end_command(const std::vector<std::string>& arguments, Program program,
                         const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
