/*
 * Takes a back-pay period and two copies of one record, entitled and received, and then asks
 * whether to go on with the same employee. The edit method lays everything out as one flat form:
 * two dates, the entitled column, then the received column. Values are found again purely by
 * position, so add_column, store_column and back_pay_next must agree on that order. The saved
 * screen in covered_ links the calls: edit fills it, and next gives it back unless another period
 * follows.
 */
#include "screens/back_pay_screen.h"

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "reports/lists/back_pay_fields.h"
#include "shell/employee_form.h"
#include "shell/form_fields.h"
#include "shell/pay_amounts_screen.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

// Row of the branch. The column headings go one row above it, on 8, and the allowances start at 9
// + 3 = 12.
constexpr int kFirstRow = 9;
constexpr int kCopyFields = 3;  // branch, pay grade, deduction kind; then the allowances

template <class Record>
int column_fields() {
  // Counts one copy only. Eight allowances give 3 + 8 = 11, so the received copy then starts at
  // field 2 + 11 = 13.
  return kCopyFields + static_cast<int>(back_pay_allowances<Record>().size());
}

FormField field(std::string_view label, int x, int y, int width, FormFieldKind kind) {
  FormField f;
  f.label = std::string(label);
  f.label_x = x;
  f.label_y = y;
  // The input begins 20 columns after the label's position: 22 for the left column, 62 for the
  // right. Labels must stay short enough not to reach it.
  f.input_x = x + 20;
  f.width = width;
  f.kind = kind;
  if (kind == FormFieldKind::text) f.allowed = allowed_characters(FieldKind::greek_text_digits);
  return f;
}

// One column of a copy: branch, grade, deduction kind, the allowances.
template <class Record>
void add_column(Form& form, const Record& r, const PayItemsCatalogue& c, int x) {
  // Each field is pushed together with its value, because the two vectors are matched by index. An
  // unpaired push would shift every value after it.
  form.fields.push_back(field("Κλάδος"_cp, x, kFirstRow, 6, FormFieldKind::text));
  form.values.push_back(r.branch());
  form.fields.push_back(
      field("Μισθ. Κλιμάκιο"_cp, x, kFirstRow + 1, 3, FormFieldKind::small_number));
  form.values.push_back(std::to_string(r.pay_grade()));
  form.fields.push_back(field("Είδος Κρατήσεων"_cp, x, kFirstRow + 2, 2, FormFieldKind::code));
  form.values.push_back(std::to_string(r.deduction_kind()));
  int row = kFirstRow + kCopyFields;
  for (const BackPayAllowance<Record>& a : back_pay_allowances<Record>()) {
    // The cut at 18 characters keeps a long item name clear of the input.
    form.fields.push_back(field(c.item_name(a.item).substr(0, 18), x, row++, 9, FormFieldKind::money));
    form.values.push_back(money_value_text((r.*a.get)()));
  }
}

// Reverses add_column. The index first is that of the column's branch, and the allowances must be
// walked in the same order as there. Text that yields no number is stored as 0.
template <class Record>
void store_column(const Form& form, int first, Record& r) {
  const auto value = [&form](int f) { return form.values[static_cast<std::size_t>(f)]; };
  r.set_branch(trim_right(value(first)));
  r.set_pay_grade(static_cast<std::uint8_t>(small_number_from_text(value(first + 1)).value_or(0)));
  r.set_deduction_kind(static_cast<std::uint8_t>(code_from_text(value(first + 2)).value_or(0)));
  int f = first + kCopyFields;
  for (const BackPayAllowance<Record>& a : back_pay_allowances<Record>())
    (r.*a.set)(money_from_text(value(f++)).value_or(0));
}

// Day 0 stands for no date and gives an empty field to type into.
std::string date_or_blank(Date d) { return d.day == 0 ? std::string() : date_value_text(d); }

template <class Record>
void draw_header(Screen& screen, const Record& r, StaffKind kind) {
  screen.clear();
  const std::string title = std::string("ΔΙΑΦΟΡΕΣ "_cp) + std::string(staff_noun_genitive(kind));
  // Centres the title on 80 columns: 23 characters give (80 - 23) / 2 + 1 = 29.
  const int x = (80 - static_cast<int>(title.size())) / 2 + 1;
  screen.write_text(x, 1, title, screen.colours().title);
  screen.write_text(2, 3, "α/α           Α.Μ.Τ.         Αρ. Μητρώου           Σειρά κατάστασης"_cp,
                    screen.colours().normal);
  // A deleted record shows the word for deleted where its list order would stand.
  const std::string order = r.is_deleted() ? std::string("   ΔΙΑΓΡΑΜΜΕΝΟΣ   "_cp)
                                           : std::to_string(r.list_order());
  screen.write_text(16, 4, std::to_string(r.record_no()), screen.colours().highlight);
  screen.write_text(31, 4, r.register_no(), screen.colours().highlight);
  screen.write_text(53, 4, order, screen.colours().highlight);
  screen.write_text(2, kFirstRow - 1, " Δικαιούται "_cp, screen.colours().title);
  screen.write_text(42, kFirstRow - 1, " Πήρε "_cp, screen.colours().title);
}

}  // namespace

int back_pay_next(int field, int key, bool end_before_start, int column_fields) {
  // The dates are fields 0 and 1, so 11 fields per copy make the last index 1 + 22 = 23. Enter
  // there stays put.
  const int last = 1 + 2 * column_fields;
  switch (key) {
    case keys::kEnter:
    case keys::kTab:
      if (field == 1 && end_before_start) return 0;
      return field < last ? field + 1 : field;
    case keys::kUp: return field > 0 ? field - 1 : field;
    case keys::kLeft:
    case keys::kRight:
      // 1 - field swaps the two dates. Below them both keys jump by one whole copy: with 11 fields
      // per copy, 2 goes to 13, 12 to 23, and 13 back to 2.
      if (field <= 1) return 1 - field;
      return field <= 1 + column_fields ? field + column_fields : field - column_fields;
    default: return field;
  }
}

// The reset makes a second call harmless and lets the next employee's edit save the screen afresh.
// With nothing saved it does nothing.
template <class Record>
void BackPayScreenOf<Record>::uncover() {
  if (covered_) screen_.close_popup(*covered_);
  covered_.reset();
}

// Writes to e only when the form finishes; on any other exit e is unchanged and the covered screen
// returns at once. After true the screen stays covered until next decides.
template <class Record>
bool BackPayScreenOf<Record>::edit(Entry& e) {
  // Saved before anything is cleared, and only for the first period. Saving again for a second
  // period would keep this form instead of what lay beneath it.
  if (!covered_) covered_ = screen_.save_screen();
  screen_.full_screen();
  draw_header(screen_, e.entitled, kind_);
  Form form;
  form.fields.push_back(field("Από"_cp, 2, 6, 10, FormFieldKind::date));
  form.values.push_back(date_or_blank(e.start));
  form.fields.push_back(field("Μέχρι"_cp, 42, 6, 10, FormFieldKind::date));
  form.values.push_back(date_or_blank(e.end));
  add_column(form, e.entitled, catalogue_, 2);
  add_column(form, e.received, catalogue_, 42);
  draw_form(screen_, form);
  FormControl control;
  control.current_short_year = short_year_;
  // Reads the dates from the form at each key, since e still holds the old ones until the form
  // ends.
  control.next = [&form](int f, int key) {
    const Date start = date_from_text(form.values[0]);
    const Date end = date_from_text(form.values[1]);
    return back_pay_next(f, key, days(end, start) < 1, column_fields<Record>());
  };
  if (run_form(screen_, form, control) != FormExit::finished) {
    uncover();
    return false;
  }
  e.start = date_from_text(form.values[0]);
  e.end = date_from_text(form.values[1]);
  store_column(form, 2, e.entitled);
  store_column(form, 2 + column_fields<Record>(), e.received);
  return true;
}

template <class Record>
BackPayNext BackPayScreenOf<Record>::next() {
  // The yes/no letters of every question, Latin or Greek; here Esc answers too.
  constexpr std::string_view yes = "NnΝν"_cp;
  constexpr std::string_view no = "OoΟο"_cp;
  // The range check comes before the cast, because a key code beyond one byte would be cut down
  // and could match a letter by accident.
  const auto among = [](int key, std::string_view letters) {
    return key >= 0 && key < 256 && letters.find(static_cast<char>(key)) != std::string_view::npos;
  };
  screen_.message_row(1);
  screen_.write(" Θα συνεχίσεις με τον ίδιο; (Ν/Ο)     Esc δεν υπολογίζεται"_cp);
  for (;;) {
    const int key = screen_.read_key();
    BackPayNext answer;
    if (key == keys::kEsc) answer = BackPayNext::drop;  // the employee only, not the run
    else if (among(key, yes)) answer = BackPayNext::another_period;
    else if (among(key, no)) answer = BackPayNext::close;
    else continue;
    screen_.message_row(1);
    // The message row is dealt with before uncover, so that the restored screen is left as it was.
    if (answer != BackPayNext::another_period) uncover();
    return answer;
  }
}

template <class Record>
void BackPayScreenOf<Record>::review(const ResultsVector& results, bool refused) {
  show_pay_amounts(screen_, results, catalogue_);
  screen_.message_row(1);
  if (refused)
    screen_.write("Οι διαφορές βγαίνουν αρνητικές: ο εργαζόμενος δεν μπαίνει στην κατάσταση"_cp);
  press_a_key(screen_);  // the review only shows: an Esc here ends nothing
  screen_.message_row(1);
  screen_.help_row();
  screen_.full_screen();
}

// The member templates are defined only here, so another record type needs its own line here and a
// matching extern declaration in the header.
template class BackPayScreenOf<EmployeeRecord>;
template class BackPayScreenOf<SubpayRecord>;

}  // namespace payroll
