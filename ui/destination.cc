/*
 * Opens the output for a printout's choice and, for the screen, collects text as lines: write()
 * gathers bytes until a line ends, end_line() strips and stores them, lines() flushes the rest.
 */
#include "ui/destination.h"

#include "core/base/cp737.h"
#include "core/base/failure.h"

namespace payroll {

std::string_view destination_name(int output_choice) {
  switch (output_choice) {
    case kOutputScreen: return "Οθόνη"_cp;
    case kOutputPrinter: return "Εκτυπωτής"_cp;
    case kOutputFile: return "Αρχείο"_cp;
    default: return {};
  }
}

std::unique_ptr<ReportOutput> open_destination(int output_choice, const DestinationOpeners& openers,
                                               std::string_view file_name) {
  switch (output_choice) {
    case kOutputScreen: return openers.screen();
    case kOutputPrinter: return openers.printer();
    case kOutputFile: return openers.file(file_name);
    default: throw IoError{5, "no destination " + std::to_string(output_choice)};
  }
}

void TextListOutput::end_line() {
  list_.add_line(without_printer_controls(pending_, sequences_));
  pending_.clear();
}

void TextListOutput::write(std::string_view bytes) {
  for (char c : bytes) {
    // The CR may come from an earlier write(), since pending_ outlives the call; a lone LF stays
    // in the text.
    if (c == '\n' && !pending_.empty() && pending_.back() == '\r') {
      pending_.pop_back();
      end_line();
    } else if (c == '\f') {
      // A form feed right after CR LF adds no blank line.
      if (!pending_.empty()) end_line();
    } else {
      pending_ += c;
    }
  }
}

TextList& TextListOutput::lines() {
  // Flushing ends the line: bytes written later start a new one.
  if (!pending_.empty()) end_line();
  return list_;
}

}  // namespace payroll
