#include "shell/employee_file_menu.h"

#include <string>
#include <type_traits>
#include <vector>

#include "core/base/cp737.h"
#include "core/records/catalogue.h"
#include "core/records/record_file.h"
#include "platform/keys.h"
#include "shell/banner.h"
#include "shell/choose_service.h"
#include "shell/employee_form.h"
#include "shell/employee_selection.h"
#include "shell/menu_screen.h"
#include "shell/pay_amounts_screen.h"
#include "shell/subpay_form.h"
#include "store/record_maintenance.h"
#include "store/staff_file.h"
#include "ui/colours.h"
#include "ui/widgets.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {

namespace {

constexpr int kMenuX = 4;
constexpr int kMenuY = 6;
constexpr int kMenuWidth = 22;
constexpr int kTargetQuestionRow = 23;

std::vector<std::string> menu_labels(StaffKind kind) {
  return {std::string(" Νέα εγγραφή"_cp),
          std::string(" Κάρτα"_cp) + std::string(staff_noun_genitive(kind)),
          std::string(" Διόρθωση κάρτας"_cp),
          std::string(" Διαγραφή/Μεταφορά"_cp),
          std::string(" Επαναφορά"_cp),
          std::string(" Αλλαγή σειράς"_cp),
          std::string(" Αλλαγή υπηρεσίας"_cp)};
}

// What the items do differently by the program's record: its catalogue, its files and the
// defaults of a new record.
template <class Record>
struct RecordKind;

template <>
struct RecordKind<EmployeeRecord> {
  static PayItemsCatalogue catalogue(const Session& s) {
    return permpay_catalogue({.administrative = s.run.staff_kind == StaffKind::administrative,
                              .tsay = s.run.options.tsay});
  }
  static StaffFile open(DataFiles& files, std::string_view code) {
    return open_staff_file(files, code);
  }
  static EmployeeRecord fresh(StaffFile& file, const Session&) { return new_employee(file); }
};

template <>
struct RecordKind<SubpayRecord> {
  static PayItemsCatalogue catalogue(const Session& s) {
    return s.catalogue ? *s.catalogue : subpay_catalogue(false);
  }
  static SubpayStaffFile open(DataFiles& files, std::string_view code) {
    return open_subpay_staff_file(files, code);
  }
  // The dates of a new record run from 1 September of the payroll year.
  static SubpayRecord fresh(SubpayStaffFile& file, const Session& s) {
    return new_employee(file, SubpayRecord::new_record(s.run.pay_year));
  }
};

// Everything one item works with: the screen, the context of the staff screens and the
// files of the current service.
template <class Record>
class ItemRun {
 public:
  using File = BasicStaffFile<Record>;

  ItemRun(Session& s, const EmployeeFileMenuHooks& hooks)
      : s_(s), hooks_(hooks), catalogue_(RecordKind<Record>::catalogue(s)) {
    context_.service_title = s.current_title();
    context_.staff_kind = s.run.staff_kind;
    context_.catalogue = &catalogue_;
    const SystemClock system;
    const Clock& clock = hooks.clock ? *hooks.clock : static_cast<const Clock&>(system);
    context_.current_short_year = clock.today().year % 100;
  }

  void new_records();
  void view_cards();
  void edit_cards();
  void delete_or_move();
  void restore();
  void renumber();

 private:
  File open() { return RecordKind<Record>::open(s_.data(), s_.run.service_code); }
  Screen& screen() { return s_.screen; }
  /// The employee chosen by the clerk (its record in `current_`), or 0 on Esc.
  std::uint64_t select(File& file) {
    return select_employee(screen(), file, context_, current_, s_.last_selected_employee);
  }
  bool ask(std::string_view question);
  void tell_refusal(const RecordRefused& refusal);
  void refuse_with_bells();
  bool choose_target_service();

  Session& s_;
  const EmployeeFileMenuHooks& hooks_;
  PayItemsCatalogue catalogue_;
  StaffScreenContext context_;
  Record current_;
  std::string target_code_;
};

template <class Record>
bool ItemRun<Record>::ask(std::string_view question) {
  screen().message_row(10);
  screen().write(question);
  return yes_no(screen());
}

template <class Record>
void ItemRun<Record>::tell_refusal(const RecordRefused& refusal) {
  screen().message_row(2);
  screen().write(std::string_view(refusal.what()).substr(0, 78));
  press_a_key(screen());
  screen().message_row(1);
}

// A deleted record chosen for deletion, or a live one for restoring: three bells, no text.
template <class Record>
void ItemRun<Record>::refuse_with_bells() {
  for (int i = 0; i < 3; ++i) screen().bell();
}

template <class Record>
void ItemRun<Record>::new_records() {
  for (;;) {
    File file = open();
    Record record;
    try {
      record = RecordKind<Record>::fresh(file, s_);
    } catch (const RecordRefused& refusal) {
      return tell_refusal(refusal);
    }
    if (edit_personal_screen(screen(), record, file.count() + 1, context_) == FormExit::cancelled)
      return;
    // The pay-amounts screen shows permpay's 45 items.
    if constexpr (std::is_same_v<Record, EmployeeRecord>) {
      if (hooks_.compute_pay) {
        ResultsVector results = hooks_.compute_pay(record);
        if (edit_pay_amounts(screen(), results, catalogue_) == FormExit::cancelled) return;
      }
    }
    try {
      create_employee(file, record);
    } catch (const RecordRefused& refusal) {
      return tell_refusal(refusal);
    }
  }
}

template <class Record>
void ItemRun<Record>::view_cards() {
  for (;;) {
    File file = open();
    const std::uint64_t p = select(file);
    if (p == 0) return;
    show_personal_screen(screen(), current_, p, context_);
    press_a_key(screen());
  }
}

template <class Record>
void ItemRun<Record>::edit_cards() {
  for (;;) {
    File file = open();
    const std::uint64_t p = select(file);
    if (p == 0) return;
    if (edit_personal_screen(screen(), current_, p, context_) == FormExit::finished)
      file.write(p - 1, current_);
  }
}

// Chooses the service a deleted record goes to; false on Esc (a plain deletion). The
// current service is the source again afterwards. The question on line 23 stands over the
// card's lower frame while the choice lasts; the line is put back after it.
template <class Record>
bool ItemRun<Record>::choose_target_service() {
  const std::string noun(s_.run.staff_kind == StaffKind::teaching ? "Σχολείο"_cp : "Υπηρεσία"_cp);
  const int source = s_.run.current_service;
  const std::string source_code = s_.run.service_code;
  for (;;) {
    screen().set_window(1, kTargetQuestionRow, kScreenColumns, kTargetQuestionRow);
    const std::vector<Cell> line = screen().save_area();
    screen().full_screen();
    screen().write_text(15, kTargetQuestionRow,
                        noun + std::string(" που θα πάει ( Esc = Διαγραφή )"_cp),
                        screen().colours().normal);
    const bool chosen = choose_service(s_);
    screen().set_window(1, kTargetQuestionRow, kScreenColumns, kTargetQuestionRow);
    screen().restore_area(line);
    screen().full_screen();
    const std::string target = s_.run.service_code;
    s_.run.current_service = source;
    s_.run.service_code = source_code;
    if (!chosen) return false;
    // The same service, or one without its files, cannot take the record.
    if (target != source_code && s_.data().file_exists(target + ".eap")) {
      target_code_ = target;
      return true;
    }
    screen().bell();
  }
}

template <class Record>
void ItemRun<Record>::delete_or_move() {
  for (;;) {
    File file = open();
    const std::uint64_t p = select(file);
    if (p == 0) return;
    if (current_.is_deleted()) {
      refuse_with_bells();
      continue;
    }
    show_personal_screen(screen(), current_, p, context_);
    if (!ask("Θα διαγράψεις/μεταφέρεις  ΑΥΤΗ την εγγραφή (N/O) ;"_cp)) continue;
    const Record kept = delete_employee(file, p - 1);
    if (!choose_target_service()) continue;
    try {
      File target = RecordKind<Record>::open(s_.data(), target_code_);
      move_in_employee(target, kept);
    } catch (const RecordRefused& refusal) {
      // The record stays deleted here and can be restored.
      tell_refusal(refusal);
    }
  }
}

template <class Record>
void ItemRun<Record>::restore() {
  for (;;) {
    File file = open();
    const std::uint64_t p = select(file);
    if (p == 0) return;
    if (!current_.is_deleted()) {
      refuse_with_bells();
      continue;
    }
    show_personal_screen(screen(), current_, p, context_);
    if (!ask("Θα επαναφέρεις ΑΥΤΗ την εγγραφή (N/O) ;"_cp)) continue;
    try {
      restore_employee(file, p - 1);
    } catch (const RecordRefused& refusal) {
      tell_refusal(refusal);
    }
  }
}

template <class Record>
void ItemRun<Record>::renumber() {
  for (;;) {
    File file = open();
    const std::uint64_t p = select(file);
    if (p == 0) return;
    screen().set_window(1, 23, 80, 23);
    screen().clear();
    screen().write("Νέος Αριθμός Κατάστασης : "_cp);
    const std::optional<std::uint16_t> to = read_whole_number(screen(), 4);
    screen().clear();
    screen().full_screen();
    if (!to) continue;
    renumber_employee(file, p - 1, *to);
  }
}

// Every pass starts from the main menu as the clerk knows it: the bar with its item, and the
// banner under it, so that nothing of the previous screen (a card, the services pick list,
// a help line or a question) stays behind the submenu.
void redraw_menu(Session& s) {
  draw_menu_screen(s.screen, s.menus.menu_kind, s.settings, s.current_title());
  int shown = -1;
  menu_bar(s.screen, kMenuItemWidth, kMenuItems, shown);
  s.screen.set_attr(s.screen.colours().normal);
  draw_banner(s.screen, s.settings);
}

bool choose_item(Session& s, int& item) {
  Screen& screen = s.screen;
  const std::vector<std::string> labels = menu_labels(s.run.staff_kind);
  screen.box(kMenuX, kMenuY, kMenuWidth, static_cast<int>(labels.size()), kDoubleFrame);
  for (std::size_t i = 0; i < labels.size(); ++i)
    screen.write_text(1, static_cast<int>(i) + 1, labels[i], screen.colours().normal);
  const bool escaped = vertical_list(screen, kMenuWidth, item) == keys::kEsc;
  screen.full_screen();
  return !escaped;
}

template <class Record>
void run_item(Session& s, EmployeeFileItem item, const EmployeeFileMenuHooks& hooks) {
  const ServiceLock lock = s.data().lock_service(s.run.service_code);  // the items write
  ItemRun<Record> run(s, hooks);
  switch (item) {
    case EmployeeFileItem::new_record: run.new_records(); break;
    case EmployeeFileItem::view_card: run.view_cards(); break;
    case EmployeeFileItem::edit_card: run.edit_cards(); break;
    case EmployeeFileItem::delete_or_move: run.delete_or_move(); break;
    case EmployeeFileItem::restore: run.restore(); break;
    case EmployeeFileItem::renumber: run.renumber(); break;
    case EmployeeFileItem::change_service: break;
  }
}

// The items work on the employee payroll file of the current service: while no service is
// chosen since the folder changed, or the chosen one has no file (the clerk declined to
// create it), the service is asked again. False when the clerk left with Esc.
bool service_with_payroll_file(Session& s) {
  while (s.run.service_pending || !s.data().file_exists(s.run.service_code + ".eap")) {
    if (!choose_and_open_or_create(s)) return false;
  }
  return true;
}

}  // namespace

void run_employee_file_item(Session& s, EmployeeFileItem item, const EmployeeFileMenuHooks& hooks) {
  if (item == EmployeeFileItem::change_service)
    choose_and_open_or_create(s);
  else if (s.run.program == Program::permpay)
    run_item<EmployeeRecord>(s, item, hooks);
  else
    run_item<SubpayRecord>(s, item, hooks);
}

void employee_file_menu(Session& s, const EmployeeFileMenuHooks& hooks) {
  int item = 1;
  for (;;) {
    if (!service_with_payroll_file(s)) return;
    redraw_menu(s);
    if (!choose_item(s, item)) break;
    run_employee_file_item(s, static_cast<EmployeeFileItem>(item), hooks);
  }
  s.screen.set_window(1, 6, 80, 25);
  s.screen.clear();
  s.screen.full_screen();
}

}  // namespace payroll
