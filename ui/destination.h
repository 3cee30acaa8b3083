// Report destinations: `output_choice` 0 screen, 1 printer, 2 file, opened through the
// openers the data-file layer supplies (it owns the printer ports and the file names). An
// opener's failure propagates as its IoError; a choice outside 0..2 throws IoError{5}.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/report_output.h"
#include "ui/printer_models.h"
#include "ui/text_list.h"

namespace payroll {

enum OutputChoice : int { kOutputScreen = 0, kOutputPrinter = 1, kOutputFile = 2 };

/// "Οθόνη", "Εκτυπωτής", "Αρχείο"; any other choice an empty text.
std::string_view destination_name(int output_choice);

struct DestinationOpeners {
  std::function<std::unique_ptr<ReportOutput>()> screen;
  std::function<std::unique_ptr<ReportOutput>()> printer;
  std::function<std::unique_ptr<ReportOutput>(std::string_view file_name)> file;
};

/// The output of a printout for `output_choice`; `file_name` is used for choice 2 only.
std::unique_ptr<ReportOutput> open_destination(int output_choice, const DestinationOpeners& openers,
                                               std::string_view file_name);

/// The screen as a printout's output: the text is kept as lines of a text list (split at
/// each CR LF; a page end starts a new line) for the screen preview, without the printer
/// control sequences of the model in use (see without_printer_controls).
class TextListOutput : public ReportOutput {
 public:
  explicit TextListOutput(PrinterSequences sequences = {}) : sequences_(std::move(sequences)) {}
  void write(std::string_view bytes) override;
  /// The lines written so far, an unfinished last line included.
  TextList& lines();

 private:
  void end_line();

  PrinterSequences sequences_;
  TextList list_;
  std::string pending_;
};

}  // namespace payroll
