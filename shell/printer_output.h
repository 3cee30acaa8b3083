// The printer as a report output: the port of `printer_port` with its installation setting,
// waited for until ready, then sent the initialisation of the printer model. With the model
// "PDF" the port receives no bytes of the printout but its PDF (pdf/printout_pdf.h): the
// port is opened and sent the document when the job ends, so that a queue of any printer
// prints the pages as they are shown. The job ends with end_job() or when the output is
// destroyed (then its failure is the spooler's; a PDF is not sent while an exception
// passes, as its printout is incomplete).
// A setting that is not a printer setting, or a port that cannot be opened, throws IoError;
// Esc during the wait gives no output (nullptr).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/base/report_output.h"
#include "pdf/printout_pdf.h"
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

/// One print job on a port for a printer model and paper.
class PrinterJob final : public ReportOutput {
 public:
  PrinterJob(const InstallationSettings& installation, const DosPathMapper& mapper, int port,
             PrinterModel model, PaperWidth paper);
  ~PrinterJob() override;
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  bool ready() const { return port_.ready(); }
  /// Opens the port (a PDF job's at its end) and writes the model's initialisation.
  void open();
  void write(std::string_view bytes) override;
  /// Sends the PDF of the model "PDF", closes the port and waits for its command.
  void end_job() override;

 private:
  PrinterModel model_;
  PrinterPort port_;
  std::optional<PdfPrintout> pdf_;
  int exceptions_at_start_;
};

std::unique_ptr<ReportOutput> open_printer(Session& s);

}  // namespace payroll
