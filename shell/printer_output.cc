/*
 * Runs a report as one print job: open_printer builds it from the session, waits for the port,
 * opens it and returns it as a ReportOutput. Bytes written go straight to the port or, for the PDF
 * model, collect in pdf_ until end_job renders and sends them. Whether pdf_ holds a value picks
 * the path in open, write and end_job.
 */
#include "shell/printer_output.h"

#include <exception>

#include "core/base/failure.h"
#include "platform/printer.h"
#include "ui/printer_wait.h"

namespace payroll {

PrinterSetting printer_setting(const InstallationSettings& installation, int port) {
  // Ports count from 1 and the array from 0: port 2 reads printers[1].
  const std::string& text = installation.printers[static_cast<std::size_t>(port - 1)];
  std::optional<PrinterSetting> setting = parse_printer_setting(text);
  if (!setting) throw IoError{5, "lpt" + std::to_string(port)};
  return *setting;
}

std::string spool_folder(const DosPathMapper& mapper) { return mapper.map("C:\\spool").path; }

PrinterJob::PrinterJob(const InstallationSettings& installation, const DosPathMapper& mapper,
                       int port, PrinterModel model, PaperWidth paper)
    : model_(model),
      port_(port, printer_setting(installation, port), spool_folder(mapper),
            model == PrinterModel::pdf ? PrinterPort::Job::document : PrinterPort::Job::bytes),
      exceptions_at_start_(std::uncaught_exceptions()) {
  if (model == PrinterModel::pdf) pdf_.emplace(printer_sequences(model), paper);
}

PrinterJob::~PrinterJob() {
  // Compared with the count at construction, not with zero, so a job both made and finished while
  // some other exception is passing still sends its PDF.
  if (std::uncaught_exceptions() > exceptions_at_start_) pdf_.reset();
  try {
    // After an explicit end_job this second call finds pdf_ empty and only closes the port.
    end_job();
  } catch (const IoError&) {
    // The printout has been handed over; a job that fails at its end is the spooler's.
  }
}

// A PDF job opens its port only when its document is whole.
void PrinterJob::open() {
  if (!pdf_) port_.open();
  write(printer_initialisation(model_, printer_sequences(model_)));
}

void PrinterJob::write(std::string_view bytes) {
  if (pdf_)
    pdf_->write(bytes);
  else
    port_.write(bytes);
}

void PrinterJob::end_job() {
  if (pdf_) {
    const std::string document = pdf_->pdf();
    pdf_.reset();  // sent once, whether the port takes it or fails
    port_.open();
    port_.write(document);
  }
  port_.close();
}

std::unique_ptr<ReportOutput> open_printer(Session& s) {
  auto job = std::make_unique<PrinterJob>(s.installation, s.data().mapper(), s.output.printer_port,
                                           static_cast<PrinterModel>(s.output.printer_model),
                                           paper_width(s.output.wide_paper));
  const bool ready = wait_for_printer(s.screen, [&job] {
    return static_cast<std::uint8_t>(job->ready() ? kPrinterSelected : 0x08);
  });
  if (!ready) return nullptr;
  job->open();
  return job;
}

}  // namespace payroll
