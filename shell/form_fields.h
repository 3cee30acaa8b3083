// The field machinery of the full-screen forms (the personal screen, the loans window, the
// pay-amounts screen): a form is a list of fields at fixed places, each with a label, an
// input area and a kind; the user moves between them with the keys of the form's own
// navigation table. A value that fails its kind's check sounds the error signal and the
// field stays active; characters outside the field's set are refused with a short beep.
// Nothing here fails otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace payroll {

enum class FormFieldKind {
  text,          // its own character set and width; capitals when left (unless told not)
  money,         // digits and "."; must convert; shown with 2 decimals
  small_number,  // digits and "-"; an integer in -32768..32767, the low byte is stored
  code,          // digits; 0..15
  word,          // digits; a whole number 0..65535 (a 16-bit field: subpay's package code)
  hours,         // digits and "."; must convert; shown with 1 decimal (working hours)
  flag,          // a yes/no letter, shown as Ν or Ο
  date,          // d/m/yyyy; a missing year takes the current one; empty = no date
  button,        // Enter opens a sub-form
  total,         // shown only; the navigation passes it by
};

/// The colour a field's value is shown in.
enum class ValueColour {
  normal,
  highlight,  // surname and first name of the personal screen
  title,      // the service's title on its card
};

struct FormField {
  std::string label;  // code-page-737; drawn with one blank before and after
  int label_x = 1;
  int label_y = 1;
  int input_x = 1;
  int width = 0;  // cells of the input area
  FormFieldKind kind = FormFieldKind::text;
  CharSet allowed;  // text fields only; the other kinds have fixed sets
  bool capitals = true;
  ValueColour value_colour = ValueColour::normal;
};

/// Characters a field accepts while it is edited.
CharSet form_field_characters(const FormField& field);

/// Checks a value as it is left and puts it in its shown form: capitals, "0.00", a date as
/// dd/mm/yyyy, a flag as Ν or Ο. False when the value is not acceptable for its kind.
bool accept_form_value(const FormField& field, std::string& text, int current_short_year);

// Values of the kinds, from and to their texts. Empty texts read as 0 and as no date.
std::string money_value_text(double amount);
std::optional<double> money_from_text(std::string_view text);
std::optional<int> small_number_from_text(std::string_view text);
std::optional<int> code_from_text(std::string_view text);
std::optional<int> word_from_text(std::string_view text);
std::string hours_value_text(double hours);
std::string_view flag_text(bool value);
bool flag_from_text(std::string_view text);
std::string date_value_text(Date date);
/// The date of an accepted date text (dd/mm/yyyy, or empty for no date).
Date date_from_text(std::string_view text);

/// The error signal of a refused value: seven tones, here seven bells.
void error_signal(Screen& screen);

struct Form {
  std::vector<FormField> fields;
  std::vector<std::string> values;  // one text per field, as shown
};

/// How a form is driven: where a navigation key leads from a field, what happens after a
/// field was accepted (recomputed totals) and on Enter on a button.
struct FormControl {
  std::function<int(int field, int key)> next;
  std::function<void(Screen&, Form&, int field)> after_field;
  std::function<void(Screen&, Form&, int field)> press_button;
  int current_short_year = 0;
};

/// The keys of the record forms: Enter and Down to the next field (staying on the last), Up to
/// the previous one (staying on the first), Tab, Shift-Tab, Left and Right to the field
/// `across` gives in the other column; any other key stays on the field.
int record_form_next(int field, int key, int field_count, int (*across)(int field));

enum class FormExit { finished, cancelled };

/// Labels and values of every field in the full screen.
void draw_form(Screen& screen, const Form& form);
/// One field's value in its input area.
void draw_form_value(Screen& screen, const Form& form, int field);
/// Edits the form from `first` until End (finished, what was typed is kept) or Esc
/// (cancelled: the caller writes nothing).
FormExit run_form(Screen& screen, Form& form, const FormControl& control, int first = 0);

}  // namespace payroll
