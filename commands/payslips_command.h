// The payslips of a register slot without the screen, the same writer as the menu item:
//
//   --payslips --service CODE --slot S [--year Y] [--positions 3,1,7] [--one-file] [--admin]
//
// One PDF per employee whose slot S (1..25) is written, in prints of the staff kind's
// working folder (--admin: the administrative one), named by tax number, year and slot; or
// with --one-file one PDF for the service. --year is the register's year, printed on the
// payslips and in the names (default: the payroll year the program starts with);
// --positions takes the chosen employees by their 1-based position, in the order given;
// otherwise every record in file order. Both programs, each over its own records, register
// and catalogue (without option words: the default names).
//
// Status: 0 done (the run summary on `out`: the employees and each file); 1 a file error,
// with its Greek text on `err` and no payslip left behind; 2 bad arguments.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"
#include "platform/clock.h"

namespace payroll {

const CommandUsage& payslips_command();

/// `arguments` are those after "--payslips"; `root` is the installation folder.
int run_payslips_command(const std::vector<std::string>& arguments, Program program,
                         const std::filesystem::path& root, std::ostream& out, std::ostream& err,
                         const Clock& clock = system_clock());

}  // namespace payroll
