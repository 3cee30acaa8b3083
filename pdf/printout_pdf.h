// The printer model "PDF": a printout rendered as the pages of a PDF document with cairo
// and pango, in DejaVu Sans Mono (every Greek letter and the box-drawing characters of code
// page 737), on A4: portrait for the narrow paper (80 characters of the normal pitch to the
// line), landscape for the wide paper (136). Every page of the printout is one page of the
// document, laid on a grid of 66 lines of 6 to the inch and characters of 10 to the inch,
// shrunk as a whole when a page has more lines or a line more characters than that. A
// printout without any text gives one empty page. Cairo's failures throw IoError{162}. The
// document goes to its sink as cairo makes it, a page at a time: only the printout's bytes
// are held (deflated, by PdfPrintout), never its pages nor the document whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/base/report_output.h"
#include "pdf/printout_bytes.h"
#include "platform/printer_models.h"

namespace payroll {

enum class PaperWidth { narrow, wide };
constexpr PaperWidth paper_width(bool wide) { return wide ? PaperWidth::wide : PaperWidth::narrow; }

/// Takes the document's bytes in order; what it throws ends the document and is thrown again.
using PdfSink = std::function<void(std::string_view)>;

/// Hands every byte of the printout, in order, to `piece`; called once for each reading.
using PrintoutSource = std::function<void(const std::function<void(std::string_view)>& piece)>;

/// The PDF document of a printout's bytes, written with the model's `sequences`.
std::string printout_pdf(std::string_view bytes, const PrinterSequences& sequences, PaperWidth paper);
/// The same document of the source's bytes, handed to `sink` piece by piece.
void write_printout_pdf(const PrintoutSource& source, const PrinterSequences& sequences, PaperWidth paper,
                        const PdfSink& sink);

/// A printout's output that keeps its bytes until the document is asked for.
class PdfPrintout final : public ReportOutput {
 public:
  PdfPrintout(PrinterSequences sequences, PaperWidth paper)
      : sequences_(std::move(sequences)), paper_(paper) {}
  void write(std::string_view bytes) override { bytes_.append(bytes); }
  std::string pdf();
  void write_pdf(const PdfSink& sink);

 private:
  PrinterSequences sequences_;
  PaperWidth paper_;
  PrintoutBytes bytes_;
};

}  // namespace payroll
