// A printout's bytes read back as the printer would put them on paper: pages (ended by the
// form feed) of lines (ended by LF; CR returns to the line's start) of runs of text in one
// style. The model's control sequences set the style: bold and underline until their "off",
// the pitch (normal 10, pitch 12 and condensed about 17 characters to the inch) until the
// next pitch, wide print (each character twice as wide) until its "off" or the end of the
// line. The page lengths and every other byte below 32 are not printed. A page without a
// printed character is no page. Nothing fails.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_models.h"

namespace payroll {

struct PrintedRun {
  std::string text;   ///< code page 737, blanks included (an underlined blank shows)
  double column = 0;  ///< where it begins, in characters of the normal pitch from the left
  double width = 1;   ///< of each character, in characters of the normal pitch
  bool bold = false;
  bool underline = false;
  friend bool operator==(const PrintedRun&, const PrintedRun&) = default;
};

struct PrintedLine {
  std::vector<PrintedRun> runs;  ///< none for an empty line
  /// Where the last character ends, in characters of the normal pitch.
  double end() const;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;  ///< empty lines at the top kept, none after the last text
};

std::vector<PrintedPage> printout_pages(std::string_view bytes, const PrinterSequences& sequences);

/// The same pages of bytes given piece by piece (a control sequence may be cut between two
/// pieces), each handed to `page` as it ends and none kept: a printout of many pages is read
/// in the memory of one.
class PrintoutPageReader {
 public:
  PrintoutPageReader(const PrinterSequences& sequences, std::function<void(const PrintedPage&)> page);
  void read(std::string_view piece);
  /// The end of the printout: its last page.
  void end();

 private:
  std::size_t take_at(std::size_t i);
  void apply(PrinterControl control);
  void take(char c);
  void end_page();

  PrinterControls controls_;
  std::function<void(const PrintedPage&)> page_done_;
  std::string pending_;  // bytes not read yet: fewer than the longest sequence
  PrintedPage page_;
  PrintedLine line_;
  double column_ = 0;
  bool run_open_ = false;  // the next character continues the line's last run
  double pitch_ = 1;
  bool wide_ = false, bold_ = false, underline_ = false;
};

}  // namespace payroll
