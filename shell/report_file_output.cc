#include "shell/report_file_output.h"

#include <unistd.h>

#include <exception>

#include "core/base/failure.h"

namespace payroll {

ReportFileOutput::ReportFileOutput(TextFile file, std::optional<PaperWidth> pdf)
    : file_(std::move(file)), exceptions_at_start_(std::uncaught_exceptions()) {
  if (!pdf) return;
  pdf_.emplace(printer_sequences(PrinterModel::pdf), *pdf);
  pdf_file_.emplace(TextFile::create(file_.path() + ".pdf"));
}

ReportFileOutput::~ReportFileOutput() {
  if (!pdf_ || std::uncaught_exceptions() > exceptions_at_start_) return;
  try {
    write_pdf_file();
  } catch (const IoError&) {
    pdf_file_->abandon();  // a PDF that could not be written whole never appears
  }
}

void ReportFileOutput::write_pdf_file() {
  pdf_->write_pdf([this](std::string_view piece) { pdf_file_->write(piece); });
}

void ReportFileOutput::write(std::string_view bytes) {
  file_.write(bytes);
  if (pdf_) pdf_->write(bytes);
}

void ReportFileOutput::name_in(RunSummary& summary, const DosPathMapper& names) const {
  summary.add_file(names, file_.path());
  if (pdf_file_) summary.add_file(names, pdf_file_->path());
}

// A run of nobody leaves no file: its PDF is not even rendered.
void ReportFileOutput::write_pdf(const RunSummary& summary) {
  if (pdf_ && !summary.nobody()) write_pdf_file();
  pdf_.reset();
}

// The PDF first: a PDF that fails leaves the text file open, to be given up with it.
void ReportFileOutput::end(RunSummary& summary) {
  write_pdf(summary);
  if (pdf_file_) end_run_file(summary, *pdf_file_);
  end_run_file(summary, file_);
}

// A file closed unplaced before the other failed is no output of the run: it is removed.
std::vector<WrittenFile> ReportFileOutput::end_unplaced(RunSummary& summary) {
  std::vector<WrittenFile> written;
  try {
    write_pdf(summary);
    for (TextFile* file : {&file_, pdf_file_ ? &*pdf_file_ : nullptr})
      if (file)
        if (std::optional<WrittenFile> w = end_run_file_unplaced(summary, *file)) written.push_back(std::move(*w));
  } catch (const IoError&) {
    for (const WrittenFile& w : written) ::unlink(w.temporary.c_str());
    throw;
  }
  return written;
}

std::unique_ptr<ReportFileOutput> open_report_file(DataFiles& data, std::string_view name,
                                                   PrinterModel model, PaperWidth paper) {
  TextFile file = data.create_text_file(name);
  return std::make_unique<ReportFileOutput>(
      std::move(file), model == PrinterModel::pdf ? std::optional<PaperWidth>(paper) : std::nullopt);
}

}  // namespace payroll
