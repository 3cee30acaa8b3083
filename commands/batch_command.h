// Every batch command of both programs (arguments beginning with "--"): one job without the
// screen, each on the frame of commands/batch_frame.h. Returns the process status: 0 done,
// 1 the job failed (one message on err), 2 an unknown command or bad arguments (the
// message and the command's usage on err).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/program.h"

namespace payroll {

/// True when the command line asks for a batch command (its first argument begins "--").
bool is_batch_command(const std::vector<std::string>& arguments);

/// `arguments` begin with the command; `root` is the installation folder the command works
/// in (--init and --settings name theirs).
int run_batch_command(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err,
                      const std::filesystem::path& root = std::filesystem::current_path());

/// Every batch command of the program with its usage and what it does, and how the
/// interactive program is started, for `--help`.
std::string help_text(Program program);

}  // namespace payroll
