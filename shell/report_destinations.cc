/*
 * Supplies the functions that open a report's output on the screen, the printer or a file.
 */
#include "shell/report_destinations.h"

#include "shell/printer_output.h"

namespace payroll {
DestinationOpeners report_destinations(Session& s) {
  // The openers hold a reference to the session, so it must outlive them; its settings are read at
  // each opening.
  return {
      [&s] {
        return std::unique_ptr<ReportOutput>(std::make_unique<TextListOutput>(s.printer_sequences));
      },
      [&s] { return open_printer(s); },
      [&s](std::string_view file_name) -> std::unique_ptr<ReportOutput> {
        return open_report_file(s, file_name);
      },
  };
}

std::unique_ptr<ReportFileOutput> open_report_file(Session& s, std::string_view name) {
  return open_report_file(s.data(), name, static_cast<PrinterModel>(s.output.printer_model),
                          paper_width(s.output.wide_paper));
}

}  // namespace payroll
