/*
 * Writes an earnings or tax file for the employees of one service, from a menu that returns after
 * each export. An export chooses the service, asks the options that the chosen file needs, gathers
 * the record numbers, and then writes them one by one through a TaxFileWriter, ending with the run
 * summary. The questions and the record checks come before the output file is created, so Esc or a
 * refusal there leaves no file begun. The last selected employee is kept in the session and shared
 * with the selection dialog.
 */
#include "screens/tax_files_operation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/records/record_file.h"
#include "exports/tax_fmy_file.h"
#include "reports/lists/list_files.h"
#include "reports/tax/tax_export.h"
#include "screens/run_summary_screen.h"
#include "shell/choose_service.h"
#include "shell/employee_selection.h"
#include "store/run_summary.h"
#include "store/staff_file.h"
#include "ui/colours.h"
#include "ui/option_dialog.h"
#include "ui/pick_list.h"
#include "ui/widgets.h"
#include "store/program_catalogue.h"

namespace payroll {

namespace {

constexpr int kMenuX = 40;
constexpr int kMenuY = 12;
constexpr int kMenuWidth = 25;
constexpr int kNameWidth = 25;

// Answers for one export, built afresh each time. Headings and slot are asked for the month file,
// while year is asked for the fmy file and derived for the others.
struct ExportChoices {
  bool all = true;
  bool headings = true;
  std::string file_name;
  int slot = 1;
  int year = 0;
};

std::string cp(std::string_view t) { return std::string(t); }

// Returns 0 when the menu is left; otherwise item holds the choice, 1 to 3, which tax_files casts
// to TaxFile.
int choose_file(Screen& screen, int& item) {
  static constexpr std::array<std::string_view, 3> kLabels = {" Αρχείο Βεβ. Αποδ. μήνα  "_cp,
                                                              " Αρχείο Βεβ. Αποδ. έτους "_cp,
                                                              " Αρχείο ΦΜΥ για ΓΓΠΣ     "_cp};
  return pick_list(screen, kMenuX, kMenuY, kMenuWidth, kLabels, kDoubleFrame, item);
}

bool ask_dialog(Screen& screen, TaxFile file, ExportChoices& c) {
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(cp(" Κατάσταση     : "_cp), {{1, cp("Ολων"_cp)}, {0, cp("Ορισμένων"_cp)}}));
  if (file == TaxFile::month)
    rows.push_back(choice_row(cp(" Κεφαλίδες     : "_cp),
                              {{1, cp(yes_no_text(true))}, {0, cp(yes_no_text(false))}}));
  rows.push_back(text_row(cp(" Ονομα αρχείου : "_cp), c.file_name, kNameWidth));
  // One more than the options, for the continue row: 4 for the month file, 3 for the others.
  const int height = static_cast<int>(rows.size()) + 1;
  OptionDialog dialog({11, 9, 43, height, 42, false}, std::move(rows), continue_row_text());
  if (!dialog.run(screen)) return false;
  // The headings row exists for the month file alone, so a running index is used: the name is row
  // 2 there and row 1 otherwise.
  int r = 0;
  c.all = dialog.row(r++).code() == 1;
  if (file == TaxFile::month) c.headings = dialog.row(r++).code() == 1;
  const std::string name = trim_left(trim_right(dialog.row(r).text));
  if (!name.empty()) c.file_name = name;
  return true;
}

// A number asked on the message line until it is one in lo..hi (Enter alone keeps the value
// offered); false on Esc.
bool ask_number(Screen& screen, std::string_view question, int width, int lo, int hi, int& value) {
  // A space means a plain number was accepted; another sign asks again, and no value means Esc.
  std::optional<char> sign;
  do {
    screen.message_row(1);
    screen.write(question);
    sign = read_numbered_choice(screen, width, value, lo, hi);
  } while (sign && *sign != ' ');
  screen.message_row(1);
  return sign.has_value();
}

bool ask_slot(Screen& screen, int& slot) {
  const std::string question = std::string("Αριθμός Εγγραφής  (1 - "_cp) +
                               int_text(RegisterRecord::kSlotCount, 0) + ")  ";
  return ask_number(screen, question, 2, 1, RegisterRecord::kSlotCount, slot);
}

// The year of the earnings in a framed box, offered as given; a two-digit year is completed.
bool ask_year(Screen& screen, int& year) {
  const std::string label = std::string(" Ετος  : "_cp);
  const SavedPopUp saved = screen.popup(30, 12, 16, 1, kSingleFrame, "");
  // Typing goes to a copy so that the offered year stays on display if the question is repeated,
  // and so that a change can be told from plain Enter, which skips fmy_year.
  int typed = year;
  std::optional<char> sign;
  do {
    screen.goto_xy(1, 1);
    screen.write(label + int_text(year, 4));
    screen.goto_xy(static_cast<int>(label.size()) + 1, 1);
    sign = read_numbered_choice(screen, 4, typed, 0, 9999);
  } while (sign && *sign != ' ');
  screen.close_popup(saved);
  if (!sign) return false;
  if (typed != year) year = fmy_year(typed);
  return true;
}

// The employees picked one at a time: the selection dialog of the employee file (permpay),
// or the record number alone (subpay, whose records the dialog does not show). Nothing on Esc.
class RecordPicker {
 public:
  RecordPicker(Session& s, std::size_t count) : s_(s), count_(count) {
    if (s.run.program == Program::permpay) {
      staff_.emplace(open_staff_file(s.data(), s.run.service_code, BinaryFile::Access::read_only));
      catalogue_.emplace(s.catalogue ? *s.catalogue : program_catalogue(s.run, s.installation));
      // The context points into catalogue_, so a picker must stay where it was built: a copied or
      // moved one would still point at the old one's catalogue.
      context_ = {s.current_title(), s.run.staff_kind, &*catalogue_, s.run.pay_year % 100};
    }
  }

  std::optional<std::size_t> next() {
    // staff_ is filled for permpay alone and so decides which way of picking applies.
    if (staff_) {
      EmployeeRecord current;
      const std::uint64_t position =
          select_employee(s_.screen, *staff_, context_, current, s_.last_selected_employee);
      if (position == 0) return std::nullopt;
      return static_cast<std::size_t>(position - 1);
    }
    if (count_ == 0) return std::nullopt;
    // The remembered number may come from a larger service: with 40 remembered and 12 records, 12
    // is offered.
    int position = static_cast<int>(std::min<std::uint64_t>(s_.last_selected_employee, count_));
    const std::string question =
        std::string("Δώσε τον α/α του"_cp) + std::string(staff_noun_genitive(s_.run.staff_kind)) + " ";
    if (!ask_number(s_.screen, question, 4, 1, static_cast<int>(count_), position))
      return std::nullopt;
    s_.last_selected_employee = static_cast<std::uint64_t>(position);
    return static_cast<std::size_t>(position - 1);
  }

 private:
  Session& s_;
  std::size_t count_;
  std::optional<StaffFile> staff_;
  std::optional<PayItemsCatalogue> catalogue_;
  StaffScreenContext context_;
};

// A record to write, with the slot of the month file.
struct TakenRecord {
  std::size_t n;
  int slot;
};

std::vector<TakenRecord> every_taken(const TaxRecords& records, int slot) {
  std::vector<TakenRecord> taken;
  for (const std::size_t n : every_record(records)) taken.push_back({n, slot});
  return taken;
}

// The records picked until Esc, which ends the picking: those picked are written.
std::vector<TakenRecord> picked(Session& s, TaxFile file, ExportChoices& c, const TaxRecords& records) {
  std::vector<TakenRecord> taken;
  RecordPicker picker(s, records.count());
  for (;;) {
    const std::optional<std::size_t> n = picker.next();
    if (!n) break;
    // Esc here drops the employee just picked and ends the picking, but keeps the earlier ones.
    // c.slot carries over, so the slot given for one employee is offered for the next.
    if (file == TaxFile::month && !ask_slot(s.screen, c.slot)) break;
    taken.push_back({*n, c.slot});
  }
  return taken;
}

// The refusal on the message line until a key is pressed.
void tell_refusal(Screen& screen, const RecordRefused& refusal) {
  screen.message_row(2);
  screen.write(std::string_view(refusal.what()).substr(0, 78));
  press_a_key(screen);
  screen.message_row(1);
}

void export_file(Session& s, TaxFile file, const Clock& clock) {
  std::optional<RecordFile> employees = choose_and_open(s, BinaryFile::Access::read_only);
  if (!employees) return;
  RecordFile register_file =
      s.data().open_register_file(s.run.service_code, BinaryFile::Access::read_only);

  ExportChoices c;
  c.file_name = tax_file_initial_name(file, s.run.service_code);
  c.year = clock.today().year - 1;
  if (!ask_dialog(s.screen, file, c)) return;
  if (file == TaxFile::month && !ask_slot(s.screen, c.slot)) return;
  if (file == TaxFile::fmy && !ask_year(s.screen, c.year)) return;
  // The year file goes by the payroll year, not the clock: a pay year of 2025 gives 2024 even when
  // run in 2026.
  if (file == TaxFile::year) c.year = s.run.pay_year - 1;

  TaxRecords records(*employees, register_file, s.run.program, c.year);
  const std::vector<TakenRecord> taken = c.all ? every_taken(records, c.slot) : picked(s, file, c, records);
  if (file == TaxFile::fmy) {
    std::vector<std::size_t> numbers;
    for (const TakenRecord& t : taken) numbers.push_back(t.n);
    check_fmy_records(records, numbers);
  }

  TaxFileRequest request{file, s.run.program, c.headings, c.year, clock.today(), s.current_title()};
  TextFile text = s.data().create_text_file(c.file_name + std::string(tax_file_extension(file)));
  TextFileOutput out(text);
  TaxFileWriter writer(out, request);
  RunSummary summary;
  summary.add_file(s.data().mapper(), text.path());
  // Counts the records the writer reports as written, so the summary can show fewer than were
  // taken.
  for (const TakenRecord& t : taken)
    if (writer.write(records, t.n, t.slot)) ++summary.employees;
  end_run_file(summary, text);  // a file of nobody never appears
  show_run_summary(s.screen, summary);
}

}  // namespace

void tax_files(Session& s, const Clock& clock) {
  int item = 1;
  // A refused record is caught inside the loop and leads back to the menu; other exceptions pass
  // through and end it.
  for (;;) {
    if (choose_file(s.screen, item) == 0) break;
    try {
      export_file(s, static_cast<TaxFile>(item), clock);
    } catch (const RecordRefused& refusal) {
      tell_refusal(s.screen, refusal);
    }
  }
}

void tax_files(Session& s) { tax_files(s, SystemClock()); }

}  // namespace payroll
