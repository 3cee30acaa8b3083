// The batch command `--service-check --service CODE [--admin]`: the service check of the
// register utilities for one service, printed on standard output in UTF-8 as the screen
// shows it, without its pages: the two heading lines, then one line per register record
// (its number, the employee's name, the 25 slot cells: " _" not written, " ?" a slot whose
// totals do not add up, otherwise the slot's letter or mark). Status and messages are the
// frame's (commands/batch_frame.h): a missing or short employee file or register fails the
// job before anything is printed.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"

namespace payroll {

const CommandUsage& service_check_command();

/// `arguments` are those after "--service-check"; `root` is the installation folder.
int run_service_check_command(const std::vector<std::string>& arguments, Program program,
                              const std::filesystem::path& root, std::ostream& out,
                              std::ostream& err);

}  // namespace payroll
