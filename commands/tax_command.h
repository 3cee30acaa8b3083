// The tax authority files without the screen, the same writers as the menu:
//
//   --tax-file month|year|fmy --service CODE [--slot S] [--no-headings] [--year Y]
//              [--positions 3,1,7] [--name DOSNAME] [--admin]
//
// The month file needs --slot (1..25) and heads its lines unless --no-headings. --year is
// the year of the earnings (the ΦΜΥ file's, and the substitute staff's days), two digits
// completed as the dialog does; without it the ΦΜΥ file takes today's year minus 1 and the
// others the payroll year the program starts with minus 1. --positions takes the
// chosen employees ("Ορισμένων") by their 1-based position, in the order given; otherwise
// every record. --name is the DOS file name without its extension (default PRINTS\<code>
// for the month file, c:\<code> for the others), in the working folder of the staff kind
// (--admin: the administrative one).
//
// Status: 0 done (the run summary on `out`: the employees written and the file by its
// folder's name; a file of nobody says so and is not left behind); 1 a file error, or a ΦΜΥ
// file refused for an employee with a negative amount (named on `err`), with its Greek text
// on `err` and no file left behind; 2 bad arguments.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/program.h"
#include "platform/clock.h"

namespace payroll {

/// The command's flags and usage.
const CommandUsage& tax_file_command();

/// `arguments` are those after "--tax-file"; `root` is the installation folder.
int run_tax_command(const std::vector<std::string>& arguments, Program program,
                    const std::filesystem::path& root, std::ostream& out, std::ostream& err);

/// With the clock that gives today's date.
int run_tax_command(const std::vector<std::string>& arguments, Program program,
                    const std::filesystem::path& root, std::ostream& out, std::ostream& err,
                    const Clock& clock);

}  // namespace payroll
