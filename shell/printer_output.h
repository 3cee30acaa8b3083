// The printer as a report output: the port of `printer_port` with its installation setting,
// waited for until ready, then sent the initialisation of the printer model. The job ends
// when the output is destroyed. A setting that is not a printer setting, or a port that
// cannot be opened, throws IoError; Esc during the wait gives no output (nullptr).
#pragma once

#include <memory>
#include <string>

#include "core/base/report_output.h"
#include "platform/dos_path.h"
#include "platform/printer.h"
#include "shell/session.h"
#include "store/installation_settings.h"

namespace payroll {

/// The installation's setting of printer port `port` (1..4); IoError{5} naming the port
/// when the text is not a printer setting.
PrinterSetting printer_setting(const InstallationSettings& installation, int port);

/// The host folder of the spool files of ports without a setting: C:\spool, the "spool"
/// folder of the installation.
std::string spool_folder(const DosPathMapper& mapper);

std::unique_ptr<ReportOutput> open_printer(Session& s);

}  // namespace payroll
