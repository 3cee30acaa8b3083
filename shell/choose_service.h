// Choosing the current service of the services list, and with it making sure its employee
// payroll file is there. The choice is asked on the message line (a number, "+", "-", or
// Enter alone for a pick list that can also be printed); rows 24 and 25 are put back as they
// were when the choice ends. On Esc (and when the clerk gives up on a missing file) the
// functions return false / nothing. File errors end the program (IoError).
#pragma once

#include <optional>

#include "platform/files.h"
#include "shell/session.h"

namespace payroll {

/// Sets current_service and service_code; false on Esc. With an empty services list the
/// clerk is told so and the choice ends as if abandoned (there is nothing to choose).
bool choose_service(Session& s);

/// Chooses, then creates the employee payroll and register files of the service when its
/// payroll file is missing and the clerk agrees. Clears service_pending unless abandoned.
bool choose_and_open_or_create(Session& s);

/// Chooses, then opens the existing employee payroll file (asking whether to try again
/// while it is missing), read-only for an operation that only reads it. Nothing when
/// abandoned.
std::optional<RecordFile> choose_and_open(
    Session& s, BinaryFile::Access access = BinaryFile::Access::read_write);

}  // namespace payroll
