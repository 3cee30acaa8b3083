// Viewing a file of the printouts' folder on the screen, as it would come out of the
// printer. The printer control strings of the printer model in use are recognised and not
// shown: bold and underline on show the text that follows in the emphasis colour (until
// their "off"), wide print doubles the character spacing until its "off" or the end of the
// line, the other control strings are skipped. A form feed is shown as a line of "─" across
// the screen. Lines end at LF (a CR is dropped); a Ctrl-Z ends the text, as DOS editors
// mark it.
//
// The screen: row 1 tells the file, the line at the top and its count, and the columns
// shown; rows 2-24 a page of the file; row 25 the keys. Up and Down move a line, PgUp and
// PgDn a page, Home goes to the start, End to the last page, Left and Right to the previous
// and next 80 columns of long lines; Esc leaves. An empty file shows
// "Το αρχείο είναι ΑΔΕΙΟ" until a key. The screen is put back as it was. Nothing fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_models.h"
#include "ui/screen.h"

namespace payroll {

struct ViewCell {
  char ch = ' ';
  bool emphasised = false;
  friend bool operator==(const ViewCell&, const ViewCell&) = default;
};

struct ViewLine {
  std::vector<ViewCell> cells;
  bool page_end = false;  ///< a form feed, shown as a rule across the screen
};

/// The file's bytes as lines of cells; empty sequences of the model never match.
std::vector<ViewLine> lay_out_file(std::string_view bytes, const PrinterSequences& sequences);

/// The lines a screen at a time; `name` is shown in the top line.
void view_file(Screen& screen, std::string_view name, const std::vector<ViewLine>& lines);

}  // namespace payroll
