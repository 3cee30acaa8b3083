/*
 * Fills in a receipt form, shows a sample and prints the receipts of a service. One form lives
 * through the whole loop: fill_form edits it, show_sample prints it to a string for the screen,
 * and ask_continue decides between printing and going back to the form. Esc at the form or at the
 * question ends the loop, and the screen saved before it is restored.
 */
#include "screens/receipt_screen.h"

#include <array>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "platform/keys.h"
#include "reports/statements/receipts.h"
#include "screens/statement_scope.h"
#include "shell/choose_service.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kFormTop = 8;

// One line of the form; the member pointer lets the same loops draw, edit and store each text.
struct FormField {
  std::string_view label;
  std::string ReceiptForm::*value;
  int width;
};

const std::array<FormField, 7>& form_fields() {
  static const std::array<FormField, 7> kFields = {{
      {"Τίτλος Συλλόγου (1) : "_cp, &ReceiptForm::association_title_1, 50},
      {"Τίτλος Συλλόγου (2) : "_cp, &ReceiptForm::association_title_2, 50},
      {"Ποσό : "_cp, &ReceiptForm::amount, 20},
      {"Αιτιολογία : "_cp, &ReceiptForm::reason, 55},
      {"Πόλη :"_cp, &ReceiptForm::city, 20},
      {"Ημερομηνία :"_cp, &ReceiptForm::date, 20},
      {"Ον/νυμο Ταμία: "_cp, &ReceiptForm::cashier, 35},
  }};
  return kFields;
}

// Free text: every character of the code page but the control codes.
CharSet free_text() {
  CharSet set;
  // Codes 32 to 254 are allowed, which takes in the Greek letters above 127; 255 is left out.
  for (int c = 32; c < 255; ++c) set.set(static_cast<std::size_t>(c));
  return set;
}

// The form in a box, each line edited in turn; false on Esc.
bool fill_form(Screen& screen, ReceiptForm& form) {
  screen.work_area();
  screen.clear();
  // Rows 8 to 14 are seven rows, one per entry of form_fields(), so a further field needs a taller
  // box as well as a larger array.
  screen.message_box(3, kFormTop, 77, kFormTop + 6, 0);
  for (std::size_t i = 0; i < form_fields().size(); ++i) {
    const FormField& f = form_fields()[i];
    screen.write_text(2, static_cast<int>(i) + 1, f.label, screen.colours().normal);
    // Labels are in the one-byte code page, so size() is also their width in columns: "Ποσό : "
    // has 7 characters and its value starts at column 10. The editing loop below must compute the
    // same column.
    screen.write_text(3 + static_cast<int>(f.label.size()), static_cast<int>(i) + 1, form.*f.value,
                      screen.colours().normal);
  }
  for (std::size_t i = 0; i < form_fields().size(); ++i) {
    const FormField& f = form_fields()[i];
    screen.goto_xy(3 + static_cast<int>(f.label.size()), static_cast<int>(i) + 1);
    Field field;
    field.max_length = f.width;
    field.allowed = free_text();
    field.text = form.*f.value;
    // Esc at the third line keeps the first two as edited and leaves the third and later ones
    // unchanged in the form.
    if (!edit_field(screen, field)) return false;
    form.*f.value = trim_right(field.text);
  }
  return true;
}

// The receipt of the first live employee, without printer sequences, in the work area.
template <class Record>
void show_sample(Screen& screen, const ReceiptForm& form, EmployeeSource<Record>& employees) {
  // Stays empty when every record is deleted or the file has none; the sample is then printed
  // without a name.
  std::string name;
  for (std::size_t i = 0; i < employees.record_count(); ++i) {
    const Record r = employees.read(i);
    if (!r.is_deleted()) {
      name = receipt_name(r);
      break;
    }
  }
  StringOutput sample;
  print_receipt(form, name, PrinterSequences{}, sample);
  screen.work_area();
  screen.clear();
  int row = 1;
  std::string_view text = sample.text();
  // Each pass shows the text before a CR LF and drops it with the two bytes of the line end; text
  // after the last CR LF would not be shown.
  for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;
       text.remove_prefix(end + 2))
    screen.write_text(1, row++, text.substr(0, end), screen.colours().normal);
}

// "Να συνεχίσω; (Ν/Ο)": true for Ν, false for Ο; nothing for Esc.
std::optional<bool> ask_continue(Screen& screen) {
  screen.message_row(1);
  screen.write("Να συνεχίσω; (Ν/Ο)"_cp);
  // Both the Latin and the Greek letters are taken, so the answer does not depend on the keyboard
  // layout.
  constexpr std::string_view kYes = "NnΝν"_cp;
  constexpr std::string_view kNo = "OoΟο"_cp;
  for (;;) {
    const int key = screen.read_key();
    if (key == keys::kEsc) {
      screen.message_row(1);
      return std::nullopt;
    }
    // Codes outside 1 to 255 must not reach the cast: 334, for example, would narrow to 78 and
    // pass for N. Keys that are no answer are ignored and the loop reads on.
    const bool ch = key > 0 && key < 256;
    if (ch && kYes.find(static_cast<char>(key)) != std::string_view::npos) return true;
    if (ch && kNo.find(static_cast<char>(key)) != std::string_view::npos) return false;
  }
}

template <class Record>
void receipts_of(Session& s) {
  std::optional<RecordFile> file = choose_and_open(s, BinaryFile::Access::read_only);
  if (!file) return;
  FileRecords<Record> employees(std::move(*file));
  // Saved after the service choice, so leaving that choice early has nothing to restore.
  const WindowState saved = s.screen.save_state();
  ReceiptForm form;
  // Both Ν, after its printing, and Ο come back here with the texts still filled in, ready for
  // another set of receipts.
  while (fill_form(s.screen, form)) {
    show_sample<Record>(s.screen, form, employees);
    const std::optional<bool> go_on = ask_continue(s.screen);
    if (!go_on) break;
    s.screen.message_row(1);
    if (*go_on)
      run_statement(s, true, false, [&](ReportOutput& out, const StatementHooks&) {
        print_receipts<Record>(form, employees, s.printer_sequences, out);
      });
  }
  s.screen.message_row(1);
  s.screen.restore_state(saved);
}

}  // namespace

// The program decides the record type with which the staff file is read.
void pay_receipts(Session& s) {
  if (s.run.program == Program::subpay) return receipts_of<SubpayRecord>(s);
  receipts_of<EmployeeRecord>(s);
}

}  // namespace payroll
