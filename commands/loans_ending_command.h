// The loans ending by a date without the screen, the list of the menu's "Λήξη Δανείων" as
// the menu prints it:
//
//   --loans-ending DD/MM/YYYY [--service CODE] [--treasury PREFIX] [--admin] [WORD ...]
//
// The date must be a day of the calendar. The scope and the printer are those of
// commands/statement_batch.h. permpay's: subpay has no loans.
//
// Status: 0 printed (nothing on `out`); 1 a file or the printer failed; 2 bad arguments, a
// service the services list does not have, or subpay.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& loans_ending_command();

/// `arguments` are those after "--loans-ending"; `root` is the installation folder.
int run_loans_ending_command(const std::vector<std::string>& arguments, Program program,
                             const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
