// A printout's own text file and, with the printer model "PDF", its PDF beside it: the text
// file's name with ".pdf" added (prints/SCH1.mis.pdf), the pages as the PDF printer prints
// them. Both are created when the output is opened (IoError when either cannot be) and end
// together: closed, closed for the run's commit to put in place, or abandoned by a run that
// took nobody. An output destroyed without being ended closes both, as TextFile does
// (nothing is put in place while an exception passes).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/report_output.h"
#include "pdf/printout_pdf.h"
#include "platform/dos_path.h"
#include "platform/files.h"
#include "platform/printer_models.h"
#include "store/data_files.h"
#include "store/run_summary.h"

namespace payroll {

class ReportFileOutput final : public ReportOutput {
 public:
  /// The text file alone, or with `pdf` the PDF of that paper beside it.
  explicit ReportFileOutput(TextFile file, std::optional<PaperWidth> pdf = std::nullopt);
  ~ReportFileOutput() override;
  ReportFileOutput(const ReportFileOutput&) = delete;
  ReportFileOutput& operator=(const ReportFileOutput&) = delete;

  void write(std::string_view bytes) override;
  /// The text file's host path.
  const std::string& path() const { return file_.path(); }
  /// Names the text file, then its PDF, in the run's summary.
  void name_in(RunSummary& summary, const DosPathMapper& names) const;
  /// Ends both files as end_run_file does (store/run_summary.h).
  void end(RunSummary& summary);
  /// Ends both files as end_run_file_unplaced does: what the commit puts in place.
  std::vector<WrittenFile> end_unplaced(RunSummary& summary);

 private:
  void write_pdf(const RunSummary& summary);
  void write_pdf_file();

  TextFile file_;
  std::optional<PdfPrintout> pdf_;
  std::optional<TextFile> pdf_file_;
  int exceptions_at_start_;
};

/// The printout file of DOS name `name` for the printer model and paper in use.
std::unique_ptr<ReportFileOutput> open_report_file(DataFiles& data, std::string_view name,
                                                   PrinterModel model, PaperWidth paper);

}  // namespace payroll
