/*
 * Runs full-screen forms whose values are kept as text, and converts those texts to and from
 * numbers, flags and dates. run_form takes one field at a time: edit_value collects the keys,
 * accept_form_value checks the text and puts it in its shown form, and only then is it stored in
 * form.values, drawn and handed to the caller's callbacks. The caller's navigation function then
 * picks the next field. Filtering typed characters and checking the finished value are separate
 * steps, so a text made only of allowed characters can still be refused on leaving.
 */
#include "shell/form_fields.h"

#include <algorithm>
#include <cstdint>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/number_entry.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "platform/keys.h"

namespace payroll {

namespace {

// Latin and Greek letters both count, so the answer does not depend on the keyboard layout; the
// stored value is the Greek capital in either case.
constexpr std::string_view kYesLetters = "NnΝν"_cp;
constexpr std::string_view kNoLetters = "OoΟο"_cp;
constexpr std::string_view kYes = "Ν"_cp;
constexpr std::string_view kNo = "Ο"_cp;

// The keys that leave a field; the form's navigation decides where they lead.
constexpr int kLeavingKeys[] = {keys::kEnter,    keys::kEsc,  keys::kUp,    keys::kDown, keys::kTab,
                                keys::kShiftTab, keys::kLeft, keys::kRight, keys::kEnd};

bool leaves_field(int key) {
  return std::find(std::begin(kLeavingKeys), std::end(kLeavingKeys), key) != std::end(kLeavingKeys);
}

// The range check must come before the cast, which keeps only the low byte: a key code of 334
// would otherwise pass for "N" (78).
bool among(int key, std::string_view letters) {
  return key >= 0 && key < 256 && letters.find(static_cast<char>(key)) != std::string_view::npos;
}

// The cast to an unsigned byte matters for characters above 127, which as a signed char would
// become negative and give a huge index.
CharSet chars_of(std::string_view chars) {
  CharSet set;
  for (char c : chars) set.set(static_cast<std::uint8_t>(c));
  return set;
}

// True for an empty text as well, so callers that need a digit have to test for emptiness
// themselves.
bool all_digits(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Flags, dates and buttons ignore the width set in the field; a date takes 10 cells for
// dd/mm/yyyy.
int field_width(const FormField& f) {
  switch (f.kind) {
    case FormFieldKind::flag: return 1;
    case FormFieldKind::date: return 10;
    case FormFieldKind::button: return 0;
    default: return f.width;
  }
}

std::uint8_t value_attr(const Screen& screen, const FormField& f) {
  switch (f.value_colour) {
    case ValueColour::highlight: return screen.colours().highlight;
    case ValueColour::title: return screen.colours().title;
    case ValueColour::normal: break;
  }
  return screen.colours().normal;
}

// The value as the input area shows it: amounts right-aligned, everything else padded.
std::string shown_value(const FormField& f, const std::string& text) {
  const int width = field_width(f);
  if (f.kind == FormFieldKind::money || f.kind == FormFieldKind::total ||
      f.kind == FormFieldKind::hours) {
    // A text that does not read as an amount is not hidden: it falls through and is shown as it
    // stands, left-aligned.
    std::optional<double> amount = money_from_text(text);
    if (amount) return amount_text(*amount, width, f.kind == FormFieldKind::hours ? 1 : 2);
  }
  return pad(text, width, 'L');
}

// The label with its blanks, never over the input area; the ">" of the active field stands
// just left of the input, over the label's last cell where the two meet.
void draw_label(Screen& screen, const FormField& f, bool active) {
  const auto& colours = screen.colours();
  std::string label = " " + f.label + " ";
  const bool before_input = f.kind != FormFieldKind::button && f.input_x > f.label_x;
  if (before_input) label = label.substr(0, static_cast<std::size_t>(f.input_x - f.label_x));
  const int marker_x = f.input_x - 1;
  // With the label at column 2, the input at 20 and a 6-cell label, the marker at 19 lies outside
  // the label and must be blanked separately. Where a long label reaches column 19, redrawing the
  // label already covers the marker.
  const bool marker_outside = marker_x >= f.label_x + static_cast<int>(label.size());
  if (before_input && !active && marker_outside)
    screen.write_text(marker_x, f.label_y, " ", colours.normal);
  screen.write_text(f.label_x, f.label_y, label, active ? colours.highlight : colours.normal);
  if (before_input && active) screen.write_text(marker_x, f.label_y, ">", colours.normal);
}

// Edits the text at the field's input area; returns the key that left the field.
int edit_value(Screen& screen, const FormField& f, std::string& text) {
  const CharSet allowed = form_field_characters(f);
  // At least one character can be typed even when a field was built with width 0.
  const auto max = static_cast<std::size_t>(std::max(field_width(f), 1));
  const std::uint8_t attr = value_attr(screen, f);
  // Editing starts behind the last character. Left and Right leave the field instead of moving the
  // cursor, so typing appends and Backspace removes the last character.
  std::size_t index = text.size();
  auto show = [&] {
    screen.write_text(f.input_x, f.label_y, pad(text, static_cast<int>(max), 'L'), attr);
    if (text.size() > max) screen.write_text(f.input_x, f.label_y, text, attr);
    screen.goto_xy(f.input_x + static_cast<int>(index), f.label_y);
  };
  screen.cursor_normal();
  show();
  for (;;) {
    const int key = screen.read_key();
    if (leaves_field(key)) return key;
    // Handled before the general case because a flag's letter replaces the old one; as ordinary
    // typing it would be refused, the single cell being full already.
    if (f.kind == FormFieldKind::flag && (among(key, kYesLetters) || among(key, kNoLetters))) {
      text = among(key, kYesLetters) ? kYes : kNo;
      index = text.size();
    } else if (key >= 0 && key < 256 && allowed.test(static_cast<std::size_t>(key))) {
      if (text.size() >= max) {
        beep(screen);
        continue;
      }
      text.insert(index++, 1, static_cast<char>(key));
    } else if (key == keys::kBackspace && index > 0) {
      text.erase(--index, 1);
    } else if (key == keys::kDel && index < text.size()) {
      text.erase(index, 1);
    } else if (key != keys::kBackspace && key != keys::kDel) {
      // Backspace or Del with nothing to erase does not come here: it only redraws, without a
      // beep.
      beep(screen);
      continue;
    }
    show();
  }
}

}  // namespace

// Used only while typing. A minus cannot be typed into a money field, though money_from_text reads
// one in a stored value. Flags get an empty set because edit_value handles their letters itself;
// buttons and totals are never edited.
CharSet form_field_characters(const FormField& field) {
  switch (field.kind) {
    case FormFieldKind::text: return field.allowed;
    case FormFieldKind::money: return chars_of("0123456789.");
    case FormFieldKind::small_number: return chars_of("0123456789-");
    case FormFieldKind::code:
    case FormFieldKind::word: return chars_of("0123456789");
    case FormFieldKind::hours: return chars_of("0123456789.");
    case FormFieldKind::date: return chars_of("0123456789 -./");
    default: return {};
  }
}

std::string money_value_text(double amount) { return trim_left(amount_text(amount, 0, 2)); }

std::optional<double> money_from_text(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  // The sign is set aside for the digit check only; the conversion below gets it back with t. For
  // "-12.5" the parts checked are "12" and "5".
  std::string_view body = t.starts_with('-') ? t.substr(1) : t;
  const std::size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  const std::string_view cents = point == std::string_view::npos ? "" : body.substr(point + 1);
  // A second point ends up in cents, so "1.2.3" fails on "2.3". Either part may be empty, which
  // lets "5." and ".5" through to the conversion.
  if (!all_digits(whole) || !all_digits(cents)) return std::nullopt;
  return amount_from_text(complete_amount_text(t));
}

std::optional<int> small_number_from_text(std::string_view text) {
  if (text.empty()) return 0;
  std::optional<int> n = exact_integer_from_text(text);
  if (!n || *n < -32768 || *n > 32767) return std::nullopt;
  return n;
}

// The length is limited as well as the value: "15" and "07" pass, "16" is too large and "007" too
// long.
std::optional<int> code_from_text(std::string_view text) {
  if (text.empty()) return 0;
  if (!all_digits(text) || text.size() > 2) return std::nullopt;
  const int n = std::stoi(std::string(text));
  if (n > 15) return std::nullopt;
  return n;
}

std::optional<int> word_from_text(std::string_view text) {
  if (text.empty()) return 0;
  // Five digits at most keep std::stoi within int, so it cannot throw; 65535 passes and 65536 is
  // refused below.
  if (!all_digits(text) || text.size() > 5) return std::nullopt;
  const int n = std::stoi(std::string(text));
  if (n > 65535) return std::nullopt;
  return n;
}

std::string hours_value_text(double hours) { return trim_left(amount_text(hours, 0, 1)); }

std::string_view flag_text(bool value) { return value ? kYes : kNo; }

// Only the Greek capital Ν means yes; any other text, including a Latin N or an empty one, reads
// as no.
bool flag_from_text(std::string_view text) { return text == kYes; }

// A default-constructed Date stands for no date and becomes an empty text, which date_from_text
// turns back into the same value.
std::string date_value_text(Date date) { return date == Date{} ? std::string() : date_text(date); }

Date date_from_text(std::string_view text) {
  if (text.empty()) return {};
  // The parser's valid mark is not looked at, so the text must already have passed
  // accept_form_value.
  return parse_date(text).date;
}

void error_signal(Screen& screen) {
  for (int tone = 0; tone < 7; ++tone) screen.bell();
}

// On success the text may be rewritten in place; on refusal it is left as typed, which lets
// run_form go on editing it. Small numbers, codes and words are checked but not rewritten, so a
// code "07" stays "07".
bool accept_form_value(const FormField& field, std::string& text, int current_short_year) {
  switch (field.kind) {
    case FormFieldKind::text:
      if (field.capitals) text = upper_text(text);
      return true;
    case FormFieldKind::money: {
      std::optional<double> amount = money_from_text(text);
      if (!amount) return false;
      text = money_value_text(*amount);
      return true;
    }
    case FormFieldKind::small_number: return small_number_from_text(text).has_value();
    case FormFieldKind::code: return code_from_text(text).has_value();
    case FormFieldKind::word: return word_from_text(text).has_value();
    case FormFieldKind::hours: {
      std::optional<double> hours = money_from_text(text);
      if (!hours) return false;
      text = hours_value_text(*hours);
      return true;
    }
    case FormFieldKind::flag:
      // A flag is never refused: one emptied with Backspace becomes Ο.
      if (text != kYes) text = kNo;
      return true;
    case FormFieldKind::date: {
      const std::string trimmed = trim_right(trim_left(text));
      // Blanks alone mean no date. This has to be settled before the year is appended, or the
      // parser would be given the year as its only number.
      if (trimmed.empty()) {
        text.clear();
        return true;
      }
      // A date typed without its year takes the current one: the parser reads three
      // numbers and ignores what follows.
      ParsedDate parsed = parse_date(trimmed + " " + std::to_string(current_short_year));
      // With 26 as the current year, "5/3" is parsed as "5/3 26", while in "5/3/2024 26" the 26 is
      // a fourth number and has no effect.
      if (!parsed.valid) return false;
      text = date_text(parsed.date);
      return true;
    }
    default: return true;
  }
}

void draw_form_value(Screen& screen, const Form& form, int field) {
  const FormField& f = form.fields[static_cast<std::size_t>(field)];
  if (f.kind == FormFieldKind::button) return;
  const std::uint8_t attr = value_attr(screen, f);
  screen.write_text(f.input_x, f.label_y,
                    shown_value(f, form.values[static_cast<std::size_t>(field)]), attr);
}

// run_form draws just the field it is working on, so the caller has to draw the whole form with
// this first.
void draw_form(Screen& screen, const Form& form) {
  screen.full_screen();
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    draw_label(screen, form.fields[i], false);
    draw_form_value(screen, form, static_cast<int>(i));
  }
}

// Both first and every result of control.next must be valid indexes into form.fields, and
// form.values needs an entry for each field; nothing here checks them. next must be set, while the
// other two callbacks may be left empty.
FormExit run_form(Screen& screen, Form& form, const FormControl& control, int first) {
  screen.full_screen();
  int current = first;
  bool refused = false;  // the last value was refused: keep editing what was typed
  std::string text;
  for (;;) {
    const FormField& f = form.fields[static_cast<std::size_t>(current)];
    draw_label(screen, f, true);
    if (!refused) text = form.values[static_cast<std::size_t>(current)];
    refused = false;
    int key;
    // These fields have no text to edit, so any key ends them, not only the leaving keys; their
    // stored value goes through the steps below unchanged.
    if (f.kind == FormFieldKind::button || f.kind == FormFieldKind::total) {
      screen.cursor_hidden();
      key = screen.read_key();
      screen.cursor_normal();
    } else {
      key = edit_value(screen, f, text);
    }
    // Esc skips the check, so a bad value cannot hold the user in the form. Only the active
    // field's text is dropped: values accepted earlier remain in form.values, and the caller must
    // disregard them.
    if (key == keys::kEsc) {
      draw_label(screen, f, false);
      return FormExit::cancelled;
    }
    if (!accept_form_value(f, text, control.current_short_year)) {
      error_signal(screen);
      refused = true;
      continue;
    }
    form.values[static_cast<std::size_t>(current)] = text;
    draw_form_value(screen, form, current);
    // Called after the value is stored, so totals can be recomputed from form.values. Callbacks
    // must not add or remove fields, because f still refers into form.fields afterwards.
    if (control.after_field) control.after_field(screen, form, current);
    if (key == keys::kEnter && f.kind == FormFieldKind::button) {
      // Esc inside the sub-form closes only the sub-form.
      if (control.press_button) control.press_button(screen, form, current);
      // The sub-form may have left another window set, and the coordinates here count from the
      // full screen. Only the button's own label is redrawn next, so press_button has to restore
      // whatever else it covered.
      screen.full_screen();
      continue;
    }
    draw_label(screen, f, false);
    // Tested after the value was accepted and stored, so End keeps the last typed text and does
    // not leave the form while that text is refused.
    if (key == keys::kEnd) return FormExit::finished;
    current = control.next(current, key);
  }
}

// Steps by index without looking at field kinds: with 5 fields, Down goes from 3 to 4 and then
// stays on 4. The result of across is returned unchecked, so it must be a valid index for every
// field.
int record_form_next(int field, int key, int field_count, int (*across)(int field)) {
  switch (key) {
    case keys::kEnter:
    case keys::kDown: return field < field_count - 1 ? field + 1 : field;
    case keys::kUp: return field > 0 ? field - 1 : field;
    case keys::kTab:
    case keys::kShiftTab:
    case keys::kLeft:
    case keys::kRight: return across(field);
    default: return field;
  }
}

}  // namespace payroll
