/*
 * Bytes pass through a pending buffer to take_at, which either applies a control sequence to the
 * style or takes one character. Characters join the open run of the current line; a line feed
 * moves the line to the page, and a form feed hands the page over. Pitch, bold and underline
 * outlast both. end() must follow the last read, or the last page is not handed over.
 */
#include "pdf/printout_pages.h"

#include <algorithm>

namespace payroll {

namespace {

// 136 condensed characters take 136 * 10 / 17 = 80 normal ones.
constexpr double kPitch12 = 10.0 / 12.0;
constexpr double kCondensed = 10.0 / 17.0;

}  // namespace

PrintoutPageReader::PrintoutPageReader(const PrinterSequences& sequences,
                                       std::function<void(const PrintedPage&)> page)
    : controls_(sequences), page_done_(std::move(page)) {}

// A piece's last bytes wait for the next piece while a sequence could begin among them.
void PrintoutPageReader::read(std::string_view piece) {
  pending_.append(piece);
  // With a longest sequence of 5 bytes, 4 bytes left over wait. The second test stops the loop if
  // longest() is 0.
  std::size_t i = 0;
  while (pending_.size() - i >= controls_.longest() && i < pending_.size()) i = take_at(i);
  pending_.erase(0, i);
}

void PrintoutPageReader::end() {
  for (std::size_t i = 0; i < pending_.size();) i = take_at(i);
  pending_.clear();
  end_page();
}

std::size_t PrintoutPageReader::take_at(std::size_t i) {
  if (const auto found = controls_.at(std::string_view(pending_).substr(i))) {
    apply(found->control);
    return i + found->size;
  }
  take(pending_[i]);
  return i + 1;
}

void PrintoutPageReader::apply(PrinterControl control) {
  // A run has one width and style, so the next character opens a new one.
  run_open_ = false;
  switch (control) {
    case PrinterControl::condensed: pitch_ = kCondensed; break;
    case PrinterControl::pitch12: pitch_ = kPitch12; break;
    case PrinterControl::normal:
    case PrinterControl::pitch10: pitch_ = 1; break;
    case PrinterControl::wide_on: wide_ = true; break;
    case PrinterControl::wide_off: wide_ = false; break;
    case PrinterControl::underline_on: underline_ = true; break;
    case PrinterControl::underline_off: underline_ = false; break;
    case PrinterControl::bold_on: bold_ = true; break;
    case PrinterControl::bold_off: bold_ = false; break;
    case PrinterControl::short_page:
    case PrinterControl::long_page: break;
  }
}

void PrintoutPageReader::take(char c) {
  switch (c) {
    case '\r':
      column_ = 0;
      run_open_ = false;
      return;
    case '\n':
      page_.lines.push_back(std::move(line_));
      line_ = {};
      column_ = 0;
      run_open_ = false;
      wide_ = false;  // wide print lasts to the end of its line
      return;
    case '\f': end_page(); return;
    default: break;
  }
  // Without the cast, Greek letters could be negative and be dropped here.
  if (static_cast<unsigned char>(c) < 32 || c == '\x7F') return;
  // Wide condensed print advances 2 * 10 / 17, about 1.18 columns.
  const double width = wide_ ? 2 * pitch_ : pitch_;
  if (!run_open_) line_.runs.push_back({"", column_, width, bold_, underline_});
  run_open_ = true;
  line_.runs.back().text += c;
  column_ += width;
}

// The page's trailing empty lines are dropped, and a page with no text at all.
void PrintoutPageReader::end_page() {
  if (!line_.runs.empty()) page_.lines.push_back(std::move(line_));
  line_ = {};
  column_ = 0;
  run_open_ = false;
  while (!page_.lines.empty() && page_.lines.back().runs.empty()) page_.lines.pop_back();
  // The page is only lent: its lines are cleared next, so a receiver that keeps it must copy.
  if (!page_.lines.empty()) page_done_(page_);
  page_.lines.clear();  // its lines' room kept for the next page
}

double PrintedLine::end() const {
  double end = 0;
  // After a carriage return the last run need not reach furthest: "ABC\rX" ends at 3, not 1.
  for (const PrintedRun& r : runs)
    end = std::max(end, r.column + r.width * static_cast<double>(r.text.size()));
  return end;
}

std::vector<PrintedPage> printout_pages(std::string_view bytes, const PrinterSequences& sequences) {
  std::vector<PrintedPage> pages;
  PrintoutPageReader reader(sequences, [&](const PrintedPage& page) { pages.push_back(page); });
  reader.read(bytes);
  reader.end();
  return pages;
}

}  // namespace payroll
