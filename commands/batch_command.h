// The batch commands of the installation, the computation and the staff export (arguments
// beginning with "--"): one job without the screen. Returns the process status: 0 done, 1
// the job failed (message on err), 2 an unknown command or bad arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/base/program.h"

namespace payroll {

/// True when the command line asks for a batch command (its first argument begins "--").
bool is_batch_command(const std::vector<std::string>& arguments);

int run_batch_command(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err);

}  // namespace payroll
