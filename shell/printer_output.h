// The printer as a report output: the port of `printer_port` with its installation setting,
// waited for until ready, then sent the initialisation of the printer model. The job ends
// when the output is destroyed. A setting that is not a printer setting, or a port that
// cannot be opened, throws IoError; Esc during the wait gives no output (nullptr).
#pragma once

#include <memory>

#include "core/base/report_output.h"
#include "shell/session.h"

namespace payroll {

std::unique_ptr<ReportOutput> open_printer(Session& s);

}  // namespace payroll
