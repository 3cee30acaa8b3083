#include "shell/report_destinations.h"

#include "shell/printer_output.h"

namespace payroll {
DestinationOpeners report_destinations(Session& s) {
  return {
      [&s] {
        return std::unique_ptr<ReportOutput>(std::make_unique<TextListOutput>(s.printer_sequences));
      },
      [&s] { return open_printer(s); },
      [&s](std::string_view file_name) {
        return std::unique_ptr<ReportOutput>(
            std::make_unique<ReportFileOutput>(s.data().create_text_file(file_name)));
      },
  };
}

}  // namespace payroll
