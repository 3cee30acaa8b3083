/*
 * Describes the form as two parallel tables joined only by position: bindings() turns each record
 * member into text and back, and subpay_screen_fields() gives the label, place and kind of the
 * same field. The index in these tables is the field number used by the key moves and by the
 * column constants of the header. Adding or moving a field therefore means changing both tables
 * and checking those constants. The sideways moves read their rows from the layout, so they follow
 * a changed row by themselves.
 */
#include "shell/subpay_form_fields.h"

#include "core/base/cp737.h"
#include "core/records/results.h"
#include "shell/employee_form_fields.h"
#include "shell/form_binding.h"
#include "shell/form_fields.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {

namespace {

using K = FormFieldKind;
using R = SubpayRecord;

std::string name(const PayItemsCatalogue& c, int item) { return std::string(c.item_name(item)); }
std::string label(std::string_view cp) { return std::string(cp); }

// The member pointers are captured by value because the lambdas stay in a static table long after
// this call has returned.
template <typename Get, typename Set>
FieldBinding<R> date_of(Get get, Set set) {
  return {[get](const R& r) { return date_value_text((r.*get)()); },
          [set](R& r, const std::string& v) { (r.*set)(date_from_text(v)); }};
}

// Built on first use and then shared. The order must be that of subpay_screen_fields: index 12 is
// the appointment date, 17 to 24 the allowances and 35 the working hours in both. A swapped pair
// would still compile and would store one field's text in another.
const std::vector<FieldBinding<R>>& bindings() {
  static const std::vector<FieldBinding<R>> table = {
      text_binding<R>(&R::amka, &R::set_amka),
      text_binding<R>(&R::register_no, &R::set_register_no),
      text_binding<R>(&R::tax_id, &R::set_tax_id),
      text_binding<R>(&R::tax_office, &R::set_tax_office),
      text_binding<R>(&R::surname, &R::set_surname),
      text_binding<R>(&R::first_name, &R::set_first_name),
      text_binding<R>(&R::father_name, &R::set_father_name),
      text_binding<R>(&R::phone, &R::set_phone),
      text_binding<R>(&R::bank_account, &R::set_bank_account),
      text_binding<R>(&R::iban, &R::set_iban),
      text_binding<R>(&R::id_card_no, &R::set_id_card_no),
      text_binding<R>(&R::address, &R::set_address),
      date_of(&R::appointment_date, &R::set_appointment_date),
      date_of(&R::release_date, &R::set_release_date),
      text_binding<R>(&R::branch, &R::set_branch),
      // The grade byte shows what it holds; a typed -1 is stored as its low byte, 255.
      {[](const R& r) { return std::to_string(r.pay_grade()); },
       [](R& r, const std::string& v) {
         // Text that yields no number is stored as grade 0.
         r.set_pay_grade(static_cast<std::uint8_t>(small_number_from_text(v).value_or(0) & 0xFF));
       }},
      {[](const R& r) { return std::to_string(r.deduction_kind()); },
       [](R& r, const std::string& v) {
         r.set_deduction_kind(static_cast<std::uint8_t>(code_from_text(v).value_or(0)));
       }},
      money_binding<R>(&R::family_allowance, &R::set_family_allowance),
      money_binding<R>(&R::personal_difference, &R::set_personal_difference),
      money_binding<R>(&R::postgraduate_allowance, &R::set_postgraduate_allowance),
      money_binding<R>(&R::position_allowance, &R::set_position_allowance),
      money_binding<R>(&R::executive_allowance, &R::set_executive_allowance),
      money_binding<R>(&R::hazard_allowance, &R::set_hazard_allowance),
      money_binding<R>(&R::remote_area_allowance, &R::set_remote_area_allowance),
      money_binding<R>(&R::special_education_allowance, &R::set_special_education_allowance),
      money_binding<R>(&R::income_tax, &R::set_income_tax),
      money_binding<R>(&R::pension_fund_amount, &R::set_pension_fund_amount),
      flag_binding<R>(&R::teach_member, &R::set_teach_member),
      flag_binding<R>(&R::unpaid_leave, &R::set_unpaid_leave),
      money_binding<R>(&R::postal_savings_loan, &R::set_postal_savings_loan),
      money_binding<R>(&R::deposits_loan, &R::set_deposits_loan),
      money_binding<R>(&R::overpayment_recovery, &R::set_overpayment_recovery),
      text_binding<R>(&R::special_cases, &R::set_special_cases),
      {[](const R& r) { return std::to_string(r.insurance_package()); },
       [](R& r, const std::string& v) {
         // The package is an unsigned 16-bit word: a code such as 50106 is above the signed limit
         // of 32767.
         r.set_insurance_package(static_cast<std::uint16_t>(word_from_text(v).value_or(0)));
       }},
      flag_binding<R>(&R::contribution_reduction, &R::set_contribution_reduction),
      {[](const R& r) { return hours_value_text(r.working_hours()); },
       [](R& r, const std::string& v) { r.set_working_hours(money_from_text(v).value_or(0)); }},
  };
  return table;
}

// The row of each field, for the moves across the lower columns.
int row_of(int field) {
  // The catalogue passed here affects only the labels; the rows are the same for any catalogue, so
  // one cached copy serves every form. `field` is not range-checked and must be 0 to 35.
  static const std::vector<FormField> fields = subpay_screen_fields(subpay_catalogue(false));
  return fields[static_cast<std::size_t>(field)].label_y;
}

// Searches the opposite column from its first field for one on the same row. The grade (15, row
// 13) leads to the tax (25), and unpaid leave (28, row 15) to the first allowance (17). Where a
// row holds two fields the lower number wins, so going right from 17 reaches 27 and not 28, and
// coming left from 25 reaches the branch and not the grade.
int across_columns(int field) {
  if (field < kSubpayLeftFirst) return field;
  const bool left = field < kSubpayRightFirst;
  const int first = left ? kSubpayRightFirst : kSubpayLeftFirst;
  const int end = left ? kSubpayFieldCount : kSubpayRightFirst;
  for (int other = first; other < end; ++other)
    if (row_of(other) == row_of(field)) return other;
  // Keeps the cursor in place if a row has no partner. At present each row from 13 to 22 has a
  // field in both columns.
  return field;
}

}  // namespace

// Built anew for each call because several labels come from the catalogue handed in. The position
// in the vector is the field number, so the push_back calls below must stay in this order.
std::vector<FormField> subpay_screen_fields(const PayItemsCatalogue& c) {
  std::vector<FormField> f = {
      text_field("A.M.K.A.", 3, 4, 15, 11, digit_set()),
      text_field("Αρ. Μητρώου"_cp, 48, 4, 63, 9, digit_set()),
      text_field("ΑΦΜ"_cp, 3, 5, 25, 9, digit_set()),
      text_field("ΔΟΥ"_cp, 48, 5, 63, 11, name_set()),
      text_field("Επώνυμο"_cp, 3, 6, 25, 20, name_set()),
      text_field("Ονομα"_cp, 48, 6, 63, 14, name_set()),
      // The field holds 10 characters; the form has always taken 6.
      text_field("Ονομα Πατέρα"_cp, 3, 7, 25, 6, name_set()),
      text_field("Τηλέφωνο"_cp, 48, 7, 63, 10, digit_set()),
      text_field("Λογ.Τράπεζας"_cp, 3, 8, 25, 15, account_set()),
      text_field("IBAN GR", 45, 8, 53, 25, digit_set()),
      text_field("Α.Δ.Τ. "_cp, 3, 9, 15, 10, card_set()),
      text_field("Διεύθυνση"_cp, 45, 9, 57, 20, address_set()),
      kind_field(label("Ημερ.Ανάληψης υπηρ."_cp), 3, 10, 25, K::date),
      kind_field(label("Ημερ. Απόλυσης"_cp), 48, 10, 64, K::date),
      text_field("Κλάδος"_cp, 3, 13, 12, 6, branch_set()),
      kind_field(label("Μισθ. Κλιμάκιο"_cp), 18, 13, 34, K::small_number, 2),
      kind_field(label("Είδος Κρατήσεων "_cp), 3, 14, 34, K::code, 2),
  };
  // The hand-entered allowances, labelled with the names of pay items 1, 3, 2, 7, 8, 6, 5, 9.
  const int allowance_items[] = {subpay_item::family_allowance, subpay_item::personal_difference,
                                 subpay_item::postgraduate,     subpay_item::position_allowance,
                                 subpay_item::executive,        subpay_item::hazard,
                                 subpay_item::remote_area,      subpay_item::special_education};
  // Allowance k becomes field 17 + k on row 15 + k: k = 5, the hazard allowance, is field 22 on
  // row 20. The item list above has to follow the order of the money bindings, or a label would
  // stand beside another item's amount.
  for (int k = 0; k < 8; ++k)
    f.push_back(kind_field(name(c, allowance_items[k]), 3, 15 + k, 29, K::money, 7));
  f.push_back(kind_field(label("Φόρος "_cp), 43, 13, 69, K::money, 7));
  f.push_back(kind_field(name(c, subpay_item::tsmede_pension), 43, 14, 69, K::money, 7));
  // This flag and the next share row 15. It is pushed first, which makes it the one reached from
  // the left column.
  f.push_back(kind_field(name(c, subpay_item::teach) + label(" (Ν/Ο)"_cp), 43, 15, 56, K::flag));
  f.push_back(kind_field(label("Αδεια Ανευ Αποδ."_cp), 58, 15, 77, K::flag));
  f.push_back(kind_field(label("Ταχ. Ταμιευτήριο"_cp), 43, 16, 69, K::money, 7));
  f.push_back(kind_field(label("Παρακ. & Δανείων"_cp), 43, 17, 69, K::money, 7));
  f.push_back(kind_field(label("Αχρεωστήτως καταβλ."_cp), 43, 18, 69, K::money, 7));
  FormField special = text_field("Ειδικές περιπτώσεις"_cp, 43, 19, 70, 2, address_set());
  // The marker letters of the special cases are told apart by case ("κ" and "Κ").
  special.capitals = false;
  f.push_back(special);
  f.push_back(kind_field(label("Κωδ. Πακέτου Κάλυψης "_cp), 43, 20, 69, K::word, 5));
  f.push_back(kind_field(label("12μηνη μείωση εισφορών"_cp), 43, 21, 73, K::flag));
  f.push_back(kind_field(label("Ώρες εργασίας"_cp), 43, 22, 69, K::hours, 4));
  // Fields 4 and 5 are the surname and first name. The indices are fixed, so a field inserted
  // before them would move the highlight to the wrong place.
  f[4].value_colour = ValueColour::highlight;
  f[5].value_colour = ValueColour::highlight;
  return f;
}

std::vector<std::string> subpay_values(const SubpayRecord& record) {
  return bound_values(bindings(), record);
}

// A field whose text was not changed keeps its stored value. Hours of 18.25 are shown as 18.3, and
// writing that text back would alter the record although nobody touched the field.
void store_subpay_values(const std::vector<std::string>& values, SubpayRecord& record) {
  store_bound_values(bindings(), values, record);
}

// record_form_next interprets the key and keeps to the field count; across_columns supplies the
// target of a sideways move.
int subpay_screen_next(int field, int key) {
  return record_form_next(field, key, kSubpayFieldCount, across_columns);
}

}  // namespace payroll
