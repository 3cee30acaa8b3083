// Where the printouts of a session go: the screen (a text list for the preview), the
// printer of `printer_port` (shell/printer_output.h; nothing when the wait for it was
// abandoned with Esc), or a text file whose DOS name the report gives (created or emptied;
// IoError when it cannot be).
#pragma once

#include "shell/session.h"
#include "ui/destination.h"

namespace payroll {

DestinationOpeners report_destinations(Session& s);

}  // namespace payroll
