/*
 * Lets the clerk edit an employee's loans and two court amounts in a pop-up form. loans_form
 * copies the record into a flat list of texts, run_form changes those texts, and store_loans
 * carries them back only when the form was finished. Building, storing and key movement all count
 * on one field order: amount, date and code for each line, then alimony and garnishment.
 */
#include "shell/loans_window.h"

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "shell/employee_form_fields.h"
#include "ui/colours.h"

namespace payroll {

namespace {

// With eight slots this is 3 * 8 + 2 = 26, so fields run from 0 to 25, with alimony at 24 and
// garnishment at 25.
constexpr int kFieldCount = 3 * kLoanSlotCount + 2;
constexpr int kFirstRow = 3;
constexpr int kCourtRow = kFirstRow + kLoanSlotCount;  // row 11
constexpr int kAmountColumn = 25;
constexpr int kDateColumn = 45;
constexpr int kCodeColumn = 65;

std::string_view slot_label(LoanSlot slot) {
  switch (slot) {
    case LoanSlot::overpayment_recovery: return "Αχρεωστήτως Καταβλ."_cp;
    case LoanSlot::postal_consumer: return "Καταναλωτικό Ταχ.Ταμ."_cp;
    case LoanSlot::insurance_0832: return "Διαδ. Ασφάλιση 0832"_cp;
    case LoanSlot::postal_savings: return "Ταχ.Ταμιευτήριο"_cp;
    case LoanSlot::deposits: return "Παρακαταθηκών"_cp;
    case LoanSlot::teady: return "Δάνειο ΤΕΑΔΥ"_cp;
    case LoanSlot::mtpy: return "Δάνειο Μετ.Ταμ."_cp;
    case LoanSlot::oddy: return "ΟΔΔΥ"_cp;
  }
  return {};
}

FormField loan_field(std::string label, int label_x, int row, int input_x, FormFieldKind kind,
                     CharSet allowed = {}) {
  // Amounts get 7 columns, dates and codes 10; "30/06/2027" fills its field exactly.
  return {std::move(label), label_x, row, input_x, kind == FormFieldKind::money ? 7 : 10, kind,
          allowed};
}

Form loans_form(const EmployeeRecord& record) {
  Form form;
  const CharSet code_set = card_set() | account_set();
  for (int line = 0; line < kLoanSlotCount; ++line) {
    const int row = kFirstRow + line;
    // A window line need not equal the slot's own number, so this loop and the one in store_loans
    // both translate through kLoansWindowOrder. If only one did, a loan would be saved under
    // another slot.
    const LoanSlot slot = kLoansWindowOrder[static_cast<std::size_t>(line)];
    const Loan loan = record.loan(slot);
    form.fields.push_back(
        loan_field(std::string(slot_label(slot)), 3, row, kAmountColumn, FormFieldKind::money));
    // The end date and the code have no label of their own (the column heading names them):
    // the active one shows only its ">", no highlighted blanks before it.
    form.fields.push_back(loan_field("", kDateColumn - 1, row, kDateColumn, FormFieldKind::date));
    form.fields.push_back(
        loan_field("", kCodeColumn - 1, row, kCodeColumn, FormFieldKind::text, code_set));
    form.values.push_back(money_value_text(loan.amount));
    form.values.push_back(date_value_text(loan.end_date));
    form.values.push_back(loan.loan_code);
  }
  form.fields.push_back(
      loan_field(std::string("Διατροφη"_cp), 3, kCourtRow, kAmountColumn, FormFieldKind::money));
  form.fields.push_back(loan_field(std::string("Κατάσχεση"_cp), kDateColumn - 3, kCourtRow,
                                   kCodeColumn, FormFieldKind::money));
  form.values.push_back(money_value_text(record.alimony()));
  form.values.push_back(money_value_text(record.garnishment()));
  return form;
}

void store_loans(const Form& form, EmployeeRecord& record) {
  for (int line = 0; line < kLoanSlotCount; ++line) {
    const auto v = [&](int k) -> const std::string& {
      return form.values[static_cast<std::size_t>(3 * line + k)];
    };
    const LoanSlot slot = kLoansWindowOrder[static_cast<std::size_t>(line)];
    Loan loan = record.loan(slot);
    // An amount that does not parse counts as 0. This object is only a source: its parts replace
    // the stored ones singly.
    Loan typed{money_from_text(v(0)).value_or(0), date_from_text(v(1)), v(2)};
    // An unchanged slot keeps its bytes exactly.
    if (money_value_text(loan.amount) != v(0)) loan.amount = typed.amount;
    // The comparison is between texts, not values. A stored amount that prints as "45.00" without
    // being exactly 45 would be altered by parsing its own display, so it is replaced only when
    // the text differs.
    if (date_value_text(loan.end_date) != v(1)) loan.end_date = typed.end_date;
    loan.loan_code = typed.loan_code;
    // The code is text on both sides and needs no such test, so this check alone prevents a
    // needless write of the slot.
    if (!(loan == record.loan(slot))) record.set_loan(slot, loan);
  }
  const std::string& alimony = form.values[kFieldCount - 2];
  const std::string& garnishment = form.values[kFieldCount - 1];
  if (alimony != money_value_text(record.alimony()))
    record.set_alimony(money_from_text(alimony).value_or(0));
  if (garnishment != money_value_text(record.garnishment()))
    record.set_garnishment(money_from_text(garnishment).value_or(0));
}

}  // namespace

int loans_window_next(int field, int key) {
  const int last = kFieldCount - 1;
  switch (key) {
    case keys::kEnter:
    case keys::kRight:
    case keys::kTab: return field < last ? field + 1 : field;
    case keys::kLeft:
    case keys::kShiftTab: return field > 0 ? field - 1 : field;
    // Three fields on is the same column one line down, 1 to 4. From the last loan line, 21 and 22
    // reach 24 and 25, while 23 would give 26 and is held at 25.
    case keys::kDown: return field + 3 <= last ? field + 3 : last;
    case keys::kUp: return field >= 3 ? field - 3 : field;
    default: return field;
  }
}

FormExit edit_loans(Screen& screen, EmployeeRecord& record, int current_short_year) {
  const SavedPopUp saved = screen.popup(1, 1, 74, 10, kDoubleFrame, "Δάνεια"_cp);
  // Positions here count from the window's inner corner, so column 24, row 1 is screen column 25,
  // row 2, right above the amounts. The form's fields use whole-screen positions instead.
  screen.write_text(kAmountColumn - 1, 1, "Ποσό        Ημερομηνία Λήξης    Κωδικός Δανείου"_cp,
                    screen.colours().title);
  Form form = loans_form(record);
  draw_form(screen, form);
  FormControl control;
  control.next = loans_window_next;
  control.current_short_year = current_short_year;
  const FormExit exit = run_form(screen, form, control);
  if (exit == FormExit::finished) store_loans(form, record);
  screen.close_popup(saved);
  return exit;
}

}  // namespace payroll
