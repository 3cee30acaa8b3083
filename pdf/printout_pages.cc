#include "pdf/printout_pages.h"

#include <algorithm>

namespace payroll {

namespace {

constexpr double kPitch12 = 10.0 / 12.0;
constexpr double kCondensed = 10.0 / 17.0;

class PageReader {
 public:
  PageReader(const PrinterSequences& sequences, const std::function<void(const PrintedPage&)>& page)
      : controls_(sequences), page_done_(page) {}

  void run(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      if (const auto found = controls_.at(bytes.substr(i))) {
        apply(found->control);
        i += found->size;
        continue;
      }
      take(bytes[i++]);
    }
    end_page();
  }

 private:
  void apply(PrinterControl control) {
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

  void take(char c) {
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
    if (static_cast<unsigned char>(c) < 32 || c == '\x7F') return;
    const double width = wide_ ? 2 * pitch_ : pitch_;
    if (!run_open_) line_.runs.push_back({"", column_, width, bold_, underline_});
    run_open_ = true;
    line_.runs.back().text += c;
    column_ += width;
  }

  // The page's trailing empty lines are dropped, and a page with no text at all.
  void end_page() {
    if (!line_.runs.empty()) page_.lines.push_back(std::move(line_));
    line_ = {};
    column_ = 0;
    run_open_ = false;
    while (!page_.lines.empty() && page_.lines.back().runs.empty()) page_.lines.pop_back();
    if (!page_.lines.empty()) page_done_(page_);
    page_.lines.clear();  // its lines' room kept for the next page
  }

  PrinterControls controls_;
  const std::function<void(const PrintedPage&)>& page_done_;
  PrintedPage page_;
  PrintedLine line_;
  double column_ = 0;
  bool run_open_ = false;  // the next character continues the line's last run
  double pitch_ = 1;
  bool wide_ = false, bold_ = false, underline_ = false;
};

}  // namespace

double PrintedLine::end() const {
  double end = 0;
  for (const PrintedRun& r : runs)
    end = std::max(end, r.column + r.width * static_cast<double>(r.text.size()));
  return end;
}

std::vector<PrintedPage> printout_pages(std::string_view bytes, const PrinterSequences& sequences) {
  std::vector<PrintedPage> pages;
  read_printout_pages(bytes, sequences, [&](const PrintedPage& page) { pages.push_back(page); });
  return pages;
}

void read_printout_pages(std::string_view bytes, const PrinterSequences& sequences,
                         const std::function<void(const PrintedPage&)>& page) {
  PageReader(sequences, page).run(bytes);
}

}  // namespace payroll
