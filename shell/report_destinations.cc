#include "shell/report_destinations.h"

#include "shell/printer_output.h"

namespace payroll {
namespace {

class TextFileOutput : public ReportOutput {
 public:
  explicit TextFileOutput(TextFile file) : file_(std::move(file)) {}
  void write(std::string_view bytes) override { file_.write(bytes); }

 private:
  TextFile file_;  // closed, with what is buffered written, when the printout ends
};

}  // namespace

DestinationOpeners report_destinations(Session& s) {
  return {
      [&s] {
        return std::unique_ptr<ReportOutput>(std::make_unique<TextListOutput>(s.printer_sequences));
      },
      [&s] { return open_printer(s); },
      [&s](std::string_view file_name) {
        return std::unique_ptr<ReportOutput>(
            std::make_unique<TextFileOutput>(s.data().create_text_file(file_name)));
      },
  };
}

}  // namespace payroll
