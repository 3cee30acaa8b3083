// The screen preview of a finished printout: when the printout went to the screen (a
// TextListOutput, ui/destination.h) its lines are viewed in the work area until Esc, and the
// screen and the window are put back as they were; a printout sent to the printer or a file
// is left alone. Nothing fails.
#pragma once

#include "core/base/report_output.h"
#include "ui/screen.h"

namespace payroll {

void preview_report(Screen& screen, ReportOutput& out);

}  // namespace payroll
