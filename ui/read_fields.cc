// The read_* widgets: make the field of a kind, edit it, convert its text.
#include <string>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

std::optional<std::string> edited_text(Screen& screen, FieldKind kind, int width) {
  Field field = make_field(kind, width);
  // An abandoned field gives nothing, which callers can tell from an empty text that was entered.
  if (!edit_field(screen, field)) return std::nullopt;
  return field.text;
}

/// The text of the edited field converted, nothing when it was abandoned.
template <class Convert>
auto edited_number(Screen& screen, FieldKind kind, int width, Convert convert)
    -> std::optional<decltype(convert(std::string()))> {
  const std::optional<std::string> text = edited_text(screen, kind, width);
  // Leaves before the conversion, so Esc cannot turn into 0 or a default.
  if (!text) return std::nullopt;
  return convert(*text);
}

}  // namespace

// Does not ask again: a date that fails the check is returned with valid false, and only Esc gives
// nothing.
std::optional<DateReading> read_date(Screen& screen, int current_short_year) {
  std::optional<std::string> typed = edited_text(screen, FieldKind::date, kDateFieldLength);
  if (!typed) return std::nullopt;
  std::string text = *typed;
  // A date typed without its year takes the current one: the parser reads three numbers and
  // ignores what follows them.
  ParsedDate parsed = parse_date(text + " " + std::to_string(current_short_year));
  // Changes text in place to the full form, so "5/3" with year 26 is returned as "05/03/2026".
  complete_date_text(text, current_short_year);
  return DateReading{parsed.date, parsed.valid, text};
}

std::string_view no_such_date_text() {
  return "Δεν υπάρχει αυτή η ημερομηνία: ημέρα/μήνας/έτος, π.χ. 15/01/2027"_cp;
}

std::optional<Date> read_calendar_date(Screen& screen, int current_short_year) {
  // Holds row 24 and puts it back on both ways out, after the reason may have been written over
  // it.
  const KeptScreen message_row(screen, {1, 24, kScreenColumns, 24});
  // The start of the field, noted before editing moves the cursor.
  const int x = screen.where_x(), y = screen.where_y();
  for (;;) {
    Field field = make_field(FieldKind::date, kDateFieldLength);
    if (!edit_field(screen, field)) return std::nullopt;
    const ParsedDate parsed =
        parse_calendar_date(field.text + " " + std::to_string(current_short_year));
    if (parsed.valid) return parsed.date;
    // The message row changes the window, and x and y belong to the field's window, so this state
    // must be back before goto_xy below.
    const WindowState field_window = screen.save_state();
    screen.message_row(1);
    screen.write(no_such_date_text());
    screen.restore_state(field_window);
    beep(screen);
    screen.goto_xy(x, y);
    // Blanks the refused entry; writing moves the cursor, hence the second goto_xy.
    screen.write(std::string(kDateFieldLength, ' '));
    screen.goto_xy(x, y);
  }
}

// Gives the sign typed alone, or a space for a number in range or an empty entry. value changes
// only for a number in range.
std::optional<char> read_numbered_choice(Screen& screen, int width, int& value, int lo, int hi) {
  Field field = make_field(FieldKind::numbered_choice, width);
  for (;;) {
    if (!edit_field(screen, field)) return std::nullopt;
    if (field.empty) return ' ';
    // Only a sign by itself counts; "1-" goes on to the number check and is refused.
    if (field.text == "+" || field.text == "-" || field.text == ".") return field.text[0];
    std::optional<int> number = exact_integer_from_text(field.text);
    // Wipe the entry and ask again.
    screen.goto_xy(screen.where_x() - static_cast<int>(field.text.size()), screen.where_y());
    // The cursor was stepped back by the length of the text, so this must come before the text is
    // cleared. It also comes before refuse, whose reason would be wiped if the field is on row 24.
    screen.clear_to_eol();
    field.text.clear();
    if (number && *number >= lo && *number <= hi) {
      value = *number;
      return ' ';
    }
    refuse(screen, std::string("Από "_cp) + std::to_string(lo) + std::string(" μέχρι "_cp) +
                       std::to_string(hi));
  }
}

std::optional<std::int16_t> read_integer(Screen& screen, int width) {
  return edited_number(screen, FieldKind::integer, width, integer_from_text);
}

std::optional<std::uint16_t> read_whole_number(Screen& screen, int width) {
  return edited_number(screen, FieldKind::whole_number, width, whole_number_from_text);
}

std::optional<double> read_amount(Screen& screen, int width) {
  return read_amount_with_default(screen, width, 0);
}

std::optional<double> read_amount_with_default(Screen& screen, int width, double fallback) {
  return edited_number(screen, FieldKind::amount, width, [fallback](const std::string& text) {
    // Only an empty entry takes the fallback; a typed 0 stays 0.
    return text.empty() ? fallback : amount_from_text(complete_amount_text(text));
  });
}

// The kind of field decides whether digits are accepted while typing.
std::optional<std::string> read_text(Screen& screen, int width, bool with_digits) {
  return edited_text(screen, with_digits ? FieldKind::greek_text_digits : FieldKind::greek_text,
                     width);
}

std::optional<std::string> read_path(Screen& screen, int width) {
  return edited_text(screen, FieldKind::path, width);
}

}  // namespace payroll
