// The widgets every dialog is built from: the selection bar (vertical list, menu bar), the
// single-line field editor and its field kinds, yes/no, press a key, the help line, beep.
// Every widget tells its caller whether Esc ended it (the key it returns, false, or no value),
// and the caller then abandons its operation; they never fail: refused characters beep,
// numbered choices ask again, numbers convert as far as they go.
#pragma once

#include <bitset>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "core/base/number_entry.h"
#include "ui/screen.h"

namespace payroll {

// --- Selection bar ----------------------------------------------------------------------

/// Absolute column and row of item i (1-based) of a selection bar with origin (x0, y0) and
/// c columns: row y0 + (i-1) div c, column x0 + ((80 - x0) div c) x ((i-1) mod c).
struct ItemPosition {
  int x;
  int y;
  friend bool operator==(const ItemPosition&, const ItemPosition&) = default;
};
ItemPosition item_position(int x0, int y0, int columns, int item);

/// The selection bar. The item is highlighted (w cells on h rows, highlight colour) and moved
/// by Home, End, Up, Down, Left, Right until a key (upper-cased) in `end_keys` or Esc comes;
/// returns that key (keys::kEsc when the clerk left), item holds the choice. A negative item
/// only highlights item -item and returns 0 at once without reading a key. The cursor is
/// hidden while it runs.
int choose(Screen& screen, int x0, int y0, int w, int h, int columns, int count,
           const std::vector<int>& end_keys, int& item);
/// One column down the current window, one item per row, Enter and Esc end it.
int vertical_list(Screen& screen, int w, int& item);
/// The main menu bar: n items across row 3 from column 4, w x 2 cells each; Enter, Esc.
int menu_bar(Screen& screen, int w, int n, int& item);

// --- Fields -----------------------------------------------------------------------------

enum class FieldKind {
  greek_text,          // blank ' - . / \ _ and the Greek letters
  greek_text_digits,   // the same and the digits
  path,                // . digits : A-Z a-z backslash
  date,                // blank - . / digits (10 characters: dd/mm/yyyy as dates are shown)
  numbered_choice,     // + - . digits
  integer,             // + - digits
  whole_number,        // digits
  amount,              // + - . digits
};

using CharSet = std::bitset<256>;

/// The characters a field kind accepts.
CharSet allowed_characters(FieldKind kind);

/// A single-line entry field. `text` is its value: set by Enter, kept on Esc.
struct Field {
  int max_length = 0;    // at most 80
  CharSet allowed;
  char pad = ' ';
  int last_key = 0;      // the key that ended the last edit (Enter or Esc)
  bool empty = true;     // the value entered by the last Enter was empty
  std::string text;
};

/// A date is typed as the screens show it: dd/mm/yy or dd/mm/yyyy.
inline constexpr int kDateFieldLength = 10;

/// An empty field of this kind (a date field is always kDateFieldLength long).
Field make_field(FieldKind kind, int max_length);

/// Edits the field at the cursor: insert-only editing with Backspace, Del, Left, Right;
/// Enter takes the text (true), Esc keeps the old value (false). Afterwards pads up to the
/// maximum length so leftovers of a longer earlier text disappear, and leaves the cursor
/// after the text.
bool edit_field(Screen& screen, Field& field);

/// A date typed into a date field: the text completed with the current two-digit year when
/// the year was left out, and rewritten as dd/mm/yyyy; `valid` as the date parser says.
/// The screen keeps what was typed; the caller shows `text` where it wants it. Nothing on Esc.
struct DateReading {
  Date date;
  bool valid = false;
  std::string text;
};
std::optional<DateReading> read_date(Screen& screen, int current_short_year);

/// A day of the calendar (a debit date, a loans' end), typed at the cursor as read_date
/// takes it; while it is no calendar date (31/02, an empty entry) the field is wiped and
/// asked again with no_such_date_text() on the message row. Nothing on Esc. Row 24 is put back as
/// it was when the date is taken or abandoned.
std::optional<Date> read_calendar_date(Screen& screen, int current_short_year);
/// The reason a calendar date is asked again (code-page-737).
std::string_view no_such_date_text();

/// Asks for a number in lo..hi in a field of `width`, asking again (the entry wiped) while
/// the text is no whole number in range. Returns ' ' with value set; '+', '-' or '.' when
/// that sign alone was typed; ' ' with value unchanged on an empty entry; nothing on Esc
/// (value unchanged).
std::optional<char> read_numbered_choice(Screen& screen, int width, int& value, int lo, int hi);
/// Numbers as far as the text converts (see core/base/number_entry.h); 0 for an empty entry,
/// nothing on Esc. So are the texts below.
std::optional<std::int16_t> read_integer(Screen& screen, int width);
std::optional<std::uint16_t> read_whole_number(Screen& screen, int width);
std::optional<double> read_amount(Screen& screen, int width);
/// As read_amount, but `fallback` when the entry is empty.
std::optional<double> read_amount_with_default(Screen& screen, int width, double fallback);
/// Greek text (with digits when asked).
std::optional<std::string> read_text(Screen& screen, int width, bool with_digits = false);
std::optional<std::string> read_path(Screen& screen, int width);

// --- Messages and questions -------------------------------------------------------------

/// Codes inside a help-line text: toggle blinking, highlight colour, normal colour.
inline constexpr char kHelpBlink = '\0';
inline constexpr char kHelpHighlight = '\1';
inline constexpr char kHelpNormal = '\2';

/// Shows the text on row 25, centred on its visible characters (codes above 10), the codes
/// above interpreted; the window state is restored afterwards.
void help_line(Screen& screen, std::string_view text);

/// Waits for N/n/Ν/ν (true) or O/o/Ο/ο (false), ignoring every other key, Esc included, then
/// deletes the cursor's line of the window (the question the caller wrote).
bool yes_no(Screen& screen);

/// "Πάτα ένα πλήκτρο ..." on the help line, one key; true when that key was Esc.
bool press_a_key(Screen& screen);

/// The tone of a refused key (the terminal bell).
void beep(Screen& screen);

/// A one-line reason at the right end of the message row (row 24, title colour), where the
/// next question on the row wipes it; the window and the cursor stay as they were.
void show_reason(Screen& screen, std::string_view reason);

/// A refused entry: the tone and show_reason().
void refuse(Screen& screen, std::string_view reason);

/// A refusal that ends the operation: as refuse(), then "Πάτα ένα πλήκτρο ..." and one key
/// (true when it was Esc), and the message row is cleared.
bool refuse_and_wait(Screen& screen, std::string_view reason);

}  // namespace payroll
