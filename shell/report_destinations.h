// Where the printouts of a session go: the screen (a text list for the preview), the
// printer of `printer_port` (shell/printer_output.h; nothing when the wait for it was
// abandoned with Esc), or a text file whose DOS name the report gives (created or emptied;
// IoError when it cannot be).
#pragma once

#include "shell/session.h"
#include "ui/destination.h"

namespace payroll {

/// A printout's own text file, closed with what is buffered written when the output goes.
class ReportFileOutput final : public ReportOutput {
 public:
  explicit ReportFileOutput(TextFile file) : file_(std::move(file)) {}
  void write(std::string_view bytes) override { file_.write(bytes); }
  /// The host path, for the run's summary.
  const std::string& path() const { return file_.path(); }
  /// The file, for the run to end it (closed, or abandoned by a run that took nobody).
  TextFile& file() { return file_; }

 private:
  TextFile file_;
};

DestinationOpeners report_destinations(Session& s);

}  // namespace payroll
