/*
 * Runs a pop-up in which the rows of a bank are retyped one at a time until the last row accepts
 * them together. The loop in edit_rows draws the rows, lets the user pick one and hands it to
 * change, which reads the new value. Edits go to a working copy that reaches the caller only on
 * acceptance. The kind of value steers each step: value_text shows it, field_kind chooses how it
 * is typed and take stores it, so a new kind must be handled in all three.
 */
#include "screens/bank_dialog_screen.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/names.h"
#include "core/base/number_entry.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_formats.h"
#include "platform/keys.h"
#include "ui/colours.h"
#include "ui/option_dialog.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

using Value = BankField;

// Rows read " Ημερομηνία Χρέωσης  :  16/12/2024 (  Δευτέρα )": the label padded to 20.
constexpr int kLabelWidth = 20;
// A blank, the 20 characters of the label, a colon and two blanks fill 24 columns, so the value
// starts at 25. The line built in draw must keep this layout.
constexpr int kValueColumn = kLabelWidth + 5;
constexpr int kDateShown = 23;  // the date, a blank and the weekday name in parentheses
constexpr int kDialogTop = 9;

std::string shown_date(Date d) {
  return date_text(d) + " (" + std::string(weekday_name(weekday(d))) + ")";
}

std::string value_text(Value value, const BankDialog& d) {
  switch (value) {
    case Value::payroll_number: return std::to_string(d.payroll_number);
    case Value::debit_date: return shown_date(d.debit_date);
    case Value::reason: return d.reason;
    case Value::charge: return amount_text(d.charge, 0, 2);
    case Value::file_name: return d.file_name;
    case Value::disk_number: return std::to_string(d.disk_number);
    case Value::output: return d.output;
  }
  return {};
}

FieldKind field_kind(Value value) {
  switch (value) {
    case Value::payroll_number:
    case Value::disk_number: return FieldKind::whole_number;
    case Value::debit_date: return FieldKind::date;
    case Value::reason: return FieldKind::greek_text_digits;
    case Value::charge: return FieldKind::amount;
    case Value::file_name:
    case Value::output: return FieldKind::path;
  }
  return FieldKind::path;
}

/// The digits of a whole-number field (at most 5, so they fit); 0 when it is empty.
int whole_number(const std::string& digits) {
  // Starts at 0 because from_chars leaves n untouched when it finds no digits.
  int n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

/// Stores the typed text in the value; false when the value cannot take it.
bool take(Value value, const std::string& text, BankDialog& d) {
  switch (value) {
    case Value::payroll_number: d.payroll_number = whole_number(text); return true;
    case Value::disk_number: d.disk_number = whole_number(text); return true;
    case Value::reason: d.reason = text; return true;
    case Value::debit_date: return false;  // read as a calendar date by change()
    case Value::charge: {
      // A negative charge would add to every transfer instead of keeping back from it.
      const double charge = round_cents(amount_from_text(complete_amount_text(text)));
      // Tested after rounding, on the amount that would be stored.
      if (charge < 0) return false;
      d.charge = charge;
      return true;
    }
    case Value::file_name:
    case Value::output:
      // Only the names must be filled in; a reason may be left empty.
      if (text.empty()) return false;
      (value == Value::file_name ? d.file_name : d.output) = text;
      return true;
  }
  return false;
}

// Room for the 24 columns before the value, the widest value and a closing blank. The shown date
// sets the minimum, 24 + 23 + 1 = 48, because its weekday makes it longer than the text typed for
// it.
int inner_width(std::span<const BankDialogField> rows) {
  int widest = kDateShown;
  for (const BankDialogField& row : rows) widest = std::max(widest, row.width);
  return kValueColumn - 1 + widest + 1;
}

// Repaints every row from d. This also brings back the old value after change has cleared a row
// and the typed text was refused.
void draw(Screen& screen, std::span<const BankDialogField> rows, const BankDialog& d) {
  const std::uint8_t normal = screen.colours().normal;
  screen.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string line =
        " " + pad(rows[i].label, kLabelWidth, 'L') + ":  " + value_text(rows[i].value, d);
    screen.write_text(1, static_cast<int>(i) + 1, line, normal);
  }
  screen.write_text(1, static_cast<int>(rows.size()) + 1, continue_row_text(), normal);
}

/// Types row i's value afresh; false on Esc.
bool change(Screen& screen, const BankDialogField& row, int i, BankDialog& d, int current_short_year) {
  screen.goto_xy(kValueColumn, i);
  screen.clear_to_eol();
  // The date has its own reader, which hands back a finished date or nothing on Esc, so it never
  // passes through take.
  if (row.value == Value::debit_date) {
    const std::optional<Date> date = read_calendar_date(screen, current_short_year);
    if (date) d.debit_date = *date;
    return date.has_value();
  }
  Field field = make_field(field_kind(row.value), row.width);
  if (!edit_field(screen, field)) return false;
  // A refused value still returns true: edit_rows takes false for Esc and would abandon the whole
  // dialog.
  if (!take(row.value, field.text, d)) beep(screen);
  return true;
}

bool edit_rows(Screen& screen, std::span<const BankDialogField> rows, BankDialog& dialog,
               int current_short_year) {
  const int width = inner_width(rows);
  // Items count from 1. With four fields the continue row is item 5, and item 1 is rows[0].
  const int last = static_cast<int>(rows.size()) + 1;
  const SavedPopUp saved =
      screen.popup((80 - width) / 2, kDialogTop, width, last, kSingleFrame, "");
  BankDialog values = dialog;
  bool accepted = false;
  for (;;) {
    draw(screen, rows, values);
    int item = last;
    if (vertical_list(screen, width, item) == keys::kEsc) break;
    if (item == last) {
      accepted = true;
      break;
    }
    if (!change(screen, rows[static_cast<std::size_t>(item - 1)], item, values, current_short_year))
      break;
  }
  // Every break from the loop leads here, so the pop-up is closed whether the values were accepted
  // or abandoned.
  screen.close_popup(saved);
  if (accepted) dialog = values;
  return accepted;
}

}  // namespace

bool edit_bank_dialog(Screen& screen, BankFormat bank, BankDialog& dialog, int current_short_year) {
  return edit_rows(screen, bank_format(bank).fields, dialog, current_short_year);
}

}  // namespace payroll
