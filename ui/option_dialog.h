// The option dialog of the printouts: a single-framed box of label-and-value rows and a last
// row (" Συνέχεια.."). Enter on a value row changes the value (a list of choices moves to its
// next choice and wraps, so a two-valued setting toggles; a text row is edited in place as a
// path field, a date row as a date); Enter on the last row closes the dialog with the
// settings, Esc closes it without. Either way the cells the box covered are put back. The
// highlight goes back to the last row whenever the dialog is redrawn, unless the layout
// keeps its place. Nothing fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/date.h"
#include "ui/screen.h"

namespace payroll {

/// One value a row can take: the code the caller reads and the text the dialog shows.
struct OptionChoice {
  int code = 0;
  std::string text;
};

struct OptionRow {
  std::string label;                  // e.g. " Εξοδος           : "
  std::vector<OptionChoice> choices;  // empty for a text row
  int index = 0;                      // the current choice
  std::string text;                   // the value of a text row
  int text_width = 25;                // the length of a text row's path field
  /// A date row (a text row showing `date` as dd/mm/yyyy): the current two-digit year that
  /// a date typed without its year takes.
  std::optional<int> date_short_year;
  Date date;

  bool is_text() const { return choices.empty(); }
  int code() const { return choices.at(static_cast<std::size_t>(index)).code; }
  const std::string& value_text() const { return is_text() ? text : choices.at(static_cast<std::size_t>(index)).text; }
  /// Selects the choice with this code; an unknown code leaves the row as it is.
  void select(int code);
};

/// A row of choices starting on the first, and a text row with its current value.
OptionRow choice_row(std::string label, std::vector<OptionChoice> choices);
OptionRow text_row(std::string label, std::string text, int width);
/// A row of a day of the calendar, typed as read_calendar_date takes it (a day that does not
/// exist is asked again with its reason) and shown as dd/mm/yyyy.
OptionRow date_row(std::string label, Date date, int current_short_year);

/// Where the box goes: its inside starts at column x, row y (Screen::box) and is `width` x
/// `height` cells; the highlight is `highlight` cells wide.
struct OptionDialogLayout {
  int x = 11;
  int y = 9;
  int width = 30;
  int height = 4;
  int highlight = 18;
  bool keep_place = false;
};

class OptionDialog {
 public:
  OptionDialog(OptionDialogLayout layout, std::vector<OptionRow> rows, std::string last_row);

  /// Shows the dialog until Enter on the last row (true) or Esc (false).
  bool run(Screen& screen);

  OptionRow& row(int i) { return rows_.at(static_cast<std::size_t>(i)); }
  const OptionRow& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
  int row_count() const { return static_cast<int>(rows_.size()); }

 private:
  void draw(Screen& screen) const;
  void change(Screen& screen, int i);

  OptionDialogLayout layout_;
  std::vector<OptionRow> rows_;
  std::string last_row_;
};

/// " Συνέχεια.." as code-page-737 text.
std::string continue_row_text();

}  // namespace payroll
