#include "shell/printer_output.h"

#include "core/base/failure.h"
#include "platform/printer.h"
#include "ui/printer_wait.h"

namespace payroll {
namespace {

class PrinterOutput : public ReportOutput {
 public:
  PrinterOutput(int port, PrinterSetting setting, std::string spool_folder)
      : port_(port, std::move(setting), std::move(spool_folder)) {}
  ~PrinterOutput() override {
    try {
      port_.close();
    } catch (const IoError&) {
      // The printout has been handed over; a job that fails at its end is the spooler's.
    }
  }
  PrinterPort& port() { return port_; }
  void write(std::string_view bytes) override { port_.write(bytes); }
  void end_job() override { port_.close(); }

 private:
  PrinterPort port_;
};

}  // namespace

PrinterSetting printer_setting(const InstallationSettings& installation, int port) {
  const std::string& text = installation.printers[static_cast<std::size_t>(port - 1)];
  std::optional<PrinterSetting> setting = parse_printer_setting(text);
  if (!setting) throw IoError{5, "lpt" + std::to_string(port)};
  return *setting;
}

std::string spool_folder(const DosPathMapper& mapper) { return mapper.map("C:\\spool").path; }

std::unique_ptr<ReportOutput> open_printer(Session& s) {
  const int port = s.output.printer_port;
  auto out = std::make_unique<PrinterOutput>(port, printer_setting(s.installation, port),
                                             spool_folder(s.data().mapper()));
  const bool ready = wait_for_printer(s.screen, [&out] {
    return static_cast<std::uint8_t>(out->port().ready() ? kPrinterSelected : 0x08);
  });
  if (!ready) return nullptr;
  out->port().open();
  const auto model = static_cast<PrinterModel>(s.output.printer_model);
  out->write(printer_initialisation(model, s.printer_sequences));
  return out;
}

}  // namespace payroll
