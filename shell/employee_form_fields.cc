/*
 * Defines the fields of the personal screen and moves their values between the form and the
 * employee record. Two lists run in parallel: the field list gives each place, kind and character
 * set, and the transfer table gives the getter and setter at the same index. Loading and storing
 * both go through that one table, so a field added, removed or moved in one list needs the same
 * change in the other, and in the navigation, which works on the same numbers.
 */
#include "shell/employee_form_fields.h"

#include "core/base/cp737.h"
#include "core/records/results.h"
#include "shell/form_binding.h"

namespace payroll {

namespace {

using K = FormFieldKind;

CharSet chars(std::string_view list) {
  // Characters from 128 up are negative where char is signed, so the cast is what keeps the index
  // within 0-255.
  CharSet set;
  for (char c : list) set.set(static_cast<std::uint8_t>(c));
  return set;
}

CharSet greek_letters() {
  CharSet set;
  for (int c = 0; c < 256; ++c)
    if (is_greek_letter(static_cast<std::uint8_t>(c))) set.set(static_cast<std::size_t>(c));
  return set;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kMarks = " '-./\\_";

std::string name(const PayItemsCatalogue& c, int item) { return std::string(c.item_name(item)); }

// Taking an int makes a byte from the record print as a number: a stored 19 becomes "19", not the
// character with that code.
std::string number_text(int n) { return std::to_string(n); }

}  // namespace

CharSet digit_set() { return chars(kDigits); }
CharSet name_set() { return greek_letters() | chars(kMarks); }
CharSet account_set() { return chars(kDigits) | chars(kMarks); }
CharSet card_set() {
  return chars(kDigits) | greek_letters() |
         chars("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}
CharSet address_set() { return name_set() | chars(kDigits); }
CharSet branch_set() { return greek_letters() | chars(kDigits) | chars("/"); }

// The arguments after a label are its column and row, then the input's column and, except for
// flags and the button, its width. The order of the list is the field number: the first 15 entries
// are fields 0-14, the allowances 15-22 and the right-hand column 23-33. In the lower part a left
// field's number equals its row, so field 12 stands on row 12.
std::vector<FormField> personal_screen_fields(const PayItemsCatalogue& c) {
  std::vector<FormField> f = {
      text_field("Α.Μ.Κ.Α"_cp, 3, 4, 15, 11, digit_set()),
      text_field("Αριθ. Μητρώου"_cp, 48, 4, 63, 6, digit_set()),
      text_field("ΑΦΜ "_cp, 3, 5, 25, 9, digit_set()),
      text_field("ΔΟΥ "_cp, 48, 5, 63, 11, name_set()),
      text_field("Επώνυμο"_cp, 3, 6, 25, 20, name_set()),
      text_field("Ονομα"_cp, 48, 6, 63, 14, name_set()),
      text_field("Πατρώνυμο"_cp, 3, 7, 25, 10, name_set()),
      text_field("Τηλέφωνο"_cp, 48, 7, 63, 10, digit_set()),
      text_field("Αρ. Λογαρ. Τράπεζας"_cp, 3, 8, 25, 15, account_set()),
      text_field("Iban GR"_cp, 45, 8, 53, 25, digit_set()),
      text_field("Α.Δ.Τ."_cp, 3, 9, 15, 10, card_set()),
      text_field("Διεύθυνση"_cp, 45, 9, 57, 20, address_set()),
      text_field("Κλάδος"_cp, 3, 12, 32, 6, branch_set()),
      kind_field(std::string("Μισθ. Κλιμάκιο"_cp), 3, 13, 34, K::small_number, 2),
      kind_field(std::string("Είδος Κρατήσεων"_cp), 3, 14, 34, K::code, 2),
  };
  // The hand-entered allowances, labelled with the names of pay items 1, 3, 2, 7, 8, 6, 5, 9.
  const int allowance_items[] = {item::family_allowance, item::personal_difference,
                                 item::postgraduate,     item::position_allowance,
                                 item::executive,        item::innovative_action,
                                 item::remote_area,      item::special_education};
  // k = 0 gives field 15 on row 15 and k = 7 gives field 22 on row 22. The items must stay in the
  // order of the money transfers, or an amount would be stored under another allowance's label.
  for (int k = 0; k < 8; ++k)
    f.push_back(kind_field(name(c, allowance_items[k]), 3, 15 + k, 29, K::money, 7));
  // The right-hand column starts here with field 23 on row 12, so its numbers are the row plus 11.
  // Moving across the columns relies on this: field 14 and field 25 share row 14, and field 22
  // shares row 22 with the loans button.
  f.push_back(kind_field(std::string("Φόρος "_cp), 43, 12, 69, K::money, 7));
  f.push_back(kind_field(name(c, item::mtpy) + std::string(" (Ν/Ο)"_cp), 43, 13, 73, K::flag));
  f.push_back(kind_field(name(c, item::teady) + std::string(" (Ν/Ο)"_cp), 43, 14, 73, K::flag));
  f.push_back(kind_field(std::string("ΤΕΑΧ (Ν/Ο)"_cp), 43, 15, 73, K::flag));
  f.push_back(kind_field(name(c, item::tsmede_pension), 43, 16, 69, K::money, 7));
  f.push_back(
      kind_field(name(c, item::mtpy) + std::string(" Νεοδιορισμού"_cp), 43, 17, 69, K::money, 7));
  f.push_back(
      kind_field(name(c, item::teady) + std::string(" Νεοδιορισμού"_cp), 43, 18, 69, K::money, 7));
  f.push_back(kind_field(std::string("Εξαγορά "_cp) + name(c, item::teady), 43, 19, 73, K::flag));
  f.push_back(kind_field(std::string("Αδεια Ανευ Αποδοχών"_cp), 43, 20, 73, K::flag));
  FormField special = text_field("Ειδικές περιπτώσεις"_cp, 43, 21, 70, 5, address_set());
  // The marker letters of the special cases are told apart by case ("κ" and "Κ").
  special.capitals = false;
  f.push_back(special);
  f.push_back(kind_field(std::string("ΔΑΝΕΙΑ"_cp), 50, 22, 50, K::button));
  // Surname and first name are picked out by index, so a field inserted before them would shift
  // the highlight to the wrong inputs.
  f[4].value_colour = ValueColour::highlight;
  f[5].value_colour = ValueColour::highlight;
  return f;
}

namespace {

using R = EmployeeRecord;
using Transfer = FieldBinding<R>;

// These three wrappers fix the record type, so that a table row needs only a getter and a setter.
template <typename Get, typename Set>
Transfer text_of(Get get, Set set) {
  return text_binding<R>(get, set);
}
template <typename Get, typename Set>
Transfer money_of(Get get, Set set) {
  return money_binding<R>(get, set);
}
template <typename Get, typename Set>
Transfer flag_of(Get get, Set set) {
  return flag_binding<R>(get, set);
}

// Built on the first call and shared from then on. Row i serves field i, and the 33 rows end at
// field 32 because the loans button has no value to transfer. The wrapper named in a row must suit
// the kind of its field: text, money or flag.
const std::vector<Transfer>& transfers() {
  static const std::vector<Transfer> table = {
      text_of(&R::amka, &R::set_amka),
      text_of(&R::register_no, &R::set_register_no),
      text_of(&R::tax_id, &R::set_tax_id),
      text_of(&R::tax_office, &R::set_tax_office),
      text_of(&R::surname, &R::set_surname),
      text_of(&R::first_name, &R::set_first_name),
      text_of(&R::father_name, &R::set_father_name),
      text_of(&R::phone, &R::set_phone),
      text_of(&R::bank_account, &R::set_bank_account),
      text_of(&R::iban, &R::set_iban),
      text_of(&R::id_card_no, &R::set_id_card_no),
      text_of(&R::address, &R::set_address),
      text_of(&R::branch, &R::set_branch),
      // The grade byte shows what it holds; a typed -1 is stored as its low byte, 255.
      {[](const R& r) { return number_text(r.pay_grade()); },
       [](R& r, const std::string& v) {
         // Text that yields no number is stored as 0. The mask is applied to the int before it is
         // narrowed: "19" stays 19, while -1 & 0xFF gives 255, which the getter then shows as 255
         // and not as -1.
         r.set_pay_grade(static_cast<std::uint8_t>(small_number_from_text(v).value_or(0) & 0xFF));
       }},
      {[](const R& r) { return number_text(r.deduction_kind()); },
       [](R& r, const std::string& v) {
         // No mask is used here, as the form refuses a code such as 16 before anything is stored,
         // while 15 passes. Unreadable text becomes 0.
         r.set_deduction_kind(static_cast<std::uint8_t>(code_from_text(v).value_or(0)));
       }},
      money_of(&R::family_allowance, &R::set_family_allowance),
      money_of(&R::personal_difference, &R::set_personal_difference),
      money_of(&R::postgraduate_allowance, &R::set_postgraduate_allowance),
      money_of(&R::position_allowance, &R::set_position_allowance),
      money_of(&R::executive_allowance, &R::set_executive_allowance),
      money_of(&R::innovation_allowance, &R::set_innovation_allowance),
      money_of(&R::remote_area_allowance, &R::set_remote_area_allowance),
      money_of(&R::special_education_allowance, &R::set_special_education_allowance),
      money_of(&R::income_tax, &R::set_income_tax),
      flag_of(&R::mtpy_member, &R::set_mtpy_member),
      flag_of(&R::teady_member, &R::set_teady_member),
      flag_of(&R::teach_member, &R::set_teach_member),
      money_of(&R::pension_fund_amount, &R::set_pension_fund_amount),
      money_of(&R::mtpy_new_entrant, &R::set_mtpy_new_entrant),
      money_of(&R::teady_new_entrant, &R::set_teady_new_entrant),
      flag_of(&R::teady_buyback, &R::set_teady_buyback),
      flag_of(&R::unpaid_leave, &R::set_unpaid_leave),
      text_of(&R::special_cases, &R::set_special_cases),
  };
  return table;
}

}  // namespace

std::vector<std::string> personal_values(const EmployeeRecord& record) {
  std::vector<std::string> values = bound_values(transfers(), record);
  // The empty entry brings the 33 transferred values up to the 34 fields, so values and fields
  // keep the same indexes.
  values.emplace_back();  // the loans button
  return values;
}

void store_personal_values(const std::vector<std::string>& values, EmployeeRecord& record) {
  // Call this only with values the form has accepted, since the setters above turn unreadable
  // numbers into 0 without reporting it.
  store_bound_values(transfers(), values, record);
}

}  // namespace payroll
