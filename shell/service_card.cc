/*
 * Draws and edits one services-list record through a table that gives each field's label, row,
 * permitted characters and capitals rule. Showing and editing both build their form from that
 * table, so the layout is the same in each. Editing works on the form's own copy of the texts, and
 * the record is written only after the form ends without being cancelled.
 */
#include "shell/service_card.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "shell/form_fields.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

enum class Set { g, n, d, f };

struct CardField {
  ServicesRecord::TextField field;
  std::string_view label;
  int row;
  Set set;
  bool capitals;
};

/// In editing order: the record's order with the file name last.
const CardField kFields[] = {
    {ServicesRecord::kTitle, "Τίτλος υπηρεσίας"_cp, 6, Set::g, false},
    {ServicesRecord::kEapCode, "Κωδικός ΕΑΠ"_cp, 9, Set::g, true},
    {ServicesRecord::kCity, "Πόλη"_cp, 10, Set::n, true},
    {ServicesRecord::kPublicFund, "Δημ. Ταμείο"_cp, 11, Set::n, true},
    {ServicesRecord::kClearingOfficer, "Ον/νυμο Εκκαθαριστή"_cp, 12, Set::n, false},
    {ServicesRecord::kDebitAccount, "Αρ. Λογ. Χρέωσης"_cp, 13, Set::d, true},
    {ServicesRecord::kCustomerCode, "Κωδικός Πελάτη"_cp, 14, Set::d, true},
    {ServicesRecord::kContractNumber, "Αριθμός Σύμβασης"_cp, 15, Set::d, false},
    {ServicesRecord::kFileName, "Ονομα Αρχείου"_cp, 16, Set::f, true},
};
// Must equal the number of entries in kFields: editing sizes its flags and bounds its loop by it,
// and takes the last entry to be the file name.
constexpr int kFieldCount = 9;
constexpr int kLabelColumn = 2;  // the form draws a label with a blank on each side
constexpr int kInputColumn = 25;

// Sets g and n use the shared Greek character sets; d allows digits and some punctuation, and f
// adds Latin letters, where c + 32 gives the small letter ('A' 65, 'a' 97).
CharSet characters(Set set) {
  if (set == Set::g) return allowed_characters(FieldKind::greek_text_digits);
  if (set == Set::n) return allowed_characters(FieldKind::greek_text);
  CharSet chars;
  for (char c : std::string_view(" '-./0123456789\\_")) chars.set(static_cast<std::uint8_t>(c));
  if (set == Set::f)
    for (int c = 'A'; c <= 'Z'; ++c) chars.set(c).set(c + 32);
  return chars;
}

/// The card as a form of the record's texts, trailing blanks removed for typing.
Form card_form(const ServicesRecord& record) {
  Form form;
  for (const CardField& f : kFields) {
    FormField field;
    field.label = std::string(f.label);
    field.label_x = kLabelColumn;
    field.label_y = f.row;
    field.input_x = kInputColumn;
    // Typing is limited to the record field's capacity, so padding to that width later never has
    // to cut a text.
    field.width = static_cast<int>(f.field.capacity);
    field.allowed = characters(f.set);
    field.capitals = f.capitals;
    // The title is typed as it is to be shown, and shown as in the menu frame.
    if (f.field.offset == ServicesRecord::kTitle.offset) field.value_colour = ValueColour::title;
    form.fields.push_back(field);
    form.values.push_back(trim_right(record.text(f.field)));
  }
  return form;
}

}  // namespace

void show_service_card(Screen& screen, const ServicesRecord& record, int index) {
  const ColourScheme& c = screen.colours();
  screen.lower_screen();
  screen.clear();
  screen.full_screen();
  screen.write_text(64, 4, "α/α"_cp, c.normal);
  // Four digits with leading zeros: index 2 is shown as 0002.
  screen.write_text(70, 4, digits(static_cast<std::uint16_t>(index), 4), c.title);
  screen.write_text(20, 3, spread(upper_text(std::string("ΣΤΟΙΧΕΙΑ "_cp) + std::string(" υπηρεσίας"_cp))),
                    c.form_heading);
  screen.frame_at(1, 8, 62, 17, kSingleFrame);
  screen.write_text(3, 7, "( α/α είδος πολη )"_cp, c.normal);
  draw_form(screen, card_form(record));
}

bool edit_service_card(Screen& screen, ServicesRecord& record, bool creating) {
  // Last reachable position: 8, the file name, for a new card, but 7, the contract number, for an
  // existing one.
  const int last = creating ? kFieldCount - 1 : kFieldCount - 2;
  Form form = card_form(record);
  FormControl control;
  // Movement stops at both ends instead of wrapping: Up on field 0 and Enter on the last field
  // stay where they are.
  control.next = [last](int field, int key) {
    if (key == keys::kUp) return field > 0 ? field - 1 : 0;
    if (key == keys::kEnter || key == keys::kDown) return field < last ? field + 1 : last;
    return field;
  };
  // Only the fields the clerk left are padded; the others keep their bytes.
  std::vector<bool> left(kFieldCount, false);
  control.after_field = [&left](Screen&, Form&, int field) { left[static_cast<std::size_t>(field)] = true; };
  // Returns before any set_text, which is what keeps an abandoned record unchanged.
  if (run_form(screen, form, control) == FormExit::cancelled) return false;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!left[static_cast<std::size_t>(i)]) continue;
    const ServicesRecord::TextField& f = kFields[i].field;
    // A contract number typed as "77" is stored as "77" and two blanks, filling its four bytes.
    record.set_text(f, pad(form.values[static_cast<std::size_t>(i)], static_cast<int>(f.capacity), 'L'));
  }
  return true;
}

}  // namespace payroll
