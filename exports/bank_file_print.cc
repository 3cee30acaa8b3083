/*
 * Sends stored lines to a report output, either counted into pages or with page ends taken from
 * the file's own empty lines.
 */
#include "exports/bank_file_print.h"

namespace payroll {

void print_as_bank_list(const std::vector<std::string>& lines, ReportOutput& out, bool kenhgram,
                        bool double_spaced) {
  constexpr int kSingleSpacedLines = 4;
  // Not counted in on_page, so the first page still takes its full 60 lines.
  if (kenhgram) out.line("");
  int on_page = 0;
  for (const std::string& line : lines) {
    out.line(line);
    ++on_page;
    // The upper bound stops a blank from being added to a full page.
    if (double_spaced && on_page > kSingleSpacedLines && on_page < kBankListPrintedPage) {
      out.line("");
      ++on_page;
    }
    if (on_page >= kBankListPrintedPage) {
      out.page_end();
      out.line("");
      on_page = 0;
    }
  }
}

void print_plain_file(const std::vector<std::string>& lines, ReportOutput& out) {
  for (const std::string& line : lines) {
    if (line.empty())
      out.page_end();
    else
      out.line(line);
  }
}

}  // namespace payroll
