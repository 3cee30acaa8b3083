// The interactive program on the host: the installation is the folder it is started in
// (its start folder, drive C:), the screen is the host terminal. Returns the process exit
// status (the exit code, or the error code of a file or run-time error). A terminal that
// cannot show the screen, or a damaged installation settings file, is reported on stderr
// before the screen is taken (status 1).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/program.h"

namespace payroll {

struct Session;

/// `install_operations` puts the operations of the layers above the shell (payroll lists,
/// printouts, ...) into the session's table before the start-up.
int run_interactive(const std::vector<std::string>& arguments, Program program,
                    const std::function<void(Session&)>& install_operations = {});

}  // namespace payroll
