// The batch command `--check-files [--admin]`: the file comparison of the register
// utilities over the services list of the staff kind's working folder, printed on standard
// output in UTF-8 as the screen shows it: the heading, a line of 80 "─", the services in
// three columns of 20 rows at the screen's places (title, active records, deleted ones, or
// "---" without an employee file; each row without its trailing blanks), then the message
// of each service whose employee file and register differ in their number of records, and
// the closing line. Status and messages are the frame's (commands/batch_frame.h): a missing
// services list or a register missing beside its employee file fail the job.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"

namespace payroll {

const CommandUsage& check_files_command();

/// `arguments` are those after "--check-files"; `root` is the installation folder.
int run_check_files_command(const std::vector<std::string>& arguments, Program program,
                            const std::filesystem::path& root, std::ostream& out, std::ostream& err);

}  // namespace payroll
