// Where the printouts of a session go: the screen (a text list for the preview), the
// printer of `printer_port` (shell/printer_output.h; nothing when the wait for it was
// abandoned with Esc), or a text file whose DOS name the report gives (created or emptied;
// IoError when it cannot be), with its PDF beside it on the printer model "PDF"
// (shell/report_file_output.h).
#pragma once

#include "shell/report_file_output.h"
#include "shell/session.h"
#include "ui/destination.h"

namespace payroll {

DestinationOpeners report_destinations(Session& s);

/// The printout file of DOS name `name` for the session's printer model and paper.
std::unique_ptr<ReportFileOutput> open_report_file(Session& s, std::string_view name);

}  // namespace payroll
