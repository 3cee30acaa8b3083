/*
 * Lets the clerk pick an employee and then slots of that employee's register record, and shows,
 * edits, adds into or clears each slot on the spot. SlotWork does this for both programs' records:
 * an outer loop asks for employees, an inner one for slots, and the chosen item decides what
 * happens to a slot. Positions count from 1, with 0 for Esc, while file records count from 0. The
 * menu settles the service first, and an item checks that the employee file exists before SlotWork
 * opens anything.
 */
#include "screens/register_maintenance.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "reports/lists/list_files.h"
#include "reports/lists/list_page.h"
#include "reports/register/register_posting.h"
#include "reports/register/register_printouts.h"
#include "reports/register/substitute_employees.h"
#include "screens/register_submenu.h"
#include "shell/choose_service.h"
#include "shell/employee_form.h"
#include "shell/employee_selection.h"
#include "shell/pay_amounts_screen.h"
#include "shell/session_catalogue.h"
#include "store/staff_file.h"
#include "ui/colours.h"
#include "ui/widgets.h"
#include "store/program_catalogue.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

constexpr int kRegisterMenuItem = 1;  // register management is item 1 of the register menu
constexpr int kMenuX = 4;
constexpr int kPromptColumn = 10;
constexpr int kEmployeeRow = 23;

// The order must match RegisterManagementItem, which starts at 1, because the menu's item number
// is cast straight to it: the third label runs add_into.
std::vector<std::string> menu_labels() {
  return {std::string(" Εμφάνιση εγγραφής"_cp), std::string(" Διόρθωση εγγραφής"_cp),
          std::string(" Αθροιση σε εγγραφή"_cp), std::string(" Διαγραφή εγγραφής"_cp),
          std::string(" Αλλαγή υπηρεσίας"_cp)};
}

// The unnamed pointer is not read. Its type alone selects the overload, so the template can open
// either kind of file without having a record at hand.
BasicStaffFile<EmployeeRecord> open_files(DataFiles& files, std::string_view code, const EmployeeRecord*) {
  return open_staff_file(files, code);
}
BasicStaffFile<SubpayRecord> open_files(DataFiles& files, std::string_view code, const SubpayRecord*) {
  return open_subpay_staff_file(files, code);
}

std::string employee_name(const EmployeeRecord& r) { return list_name(r); }
std::string employee_name(const SubpayRecord& r) { return list_name(substitute_identity(r)); }

// Everything one item works with: the two files of the current service, the employee and
// the catalogue of the slot's screens, for either program's records.
template <class Record>
class SlotWork {
 public:
  // Members are built in the order of their declaration: the lock comes before both files, and the
  // register view and the posting come after the file they rest on. Moving the fields would change
  // that order.
  SlotWork(Session& s, RegisterManagementItem item)
      : s_(s),
        item_(item),
        lock_(s.data().lock_service(s.run.service_code)),
        staff_(open_files(s.data(), s.run.service_code, static_cast<const Record*>(nullptr))),
        register_records_(s.data().open_register_file(s.run.service_code)),
        register_(register_records_, kItems),
        // Only the add posting is used here, and it asks nothing.
        posting_(register_, [] { return true; }),
        catalogue_(session_catalogue(s)) {
    context_.service_title = s.current_title();
    context_.staff_kind = s.run.staff_kind;
    // The context points at a member of the same object, so a copied or moved SlotWork would leave
    // it pointing at the old catalogue.
    context_.catalogue = &catalogue_;
    context_.current_short_year = s.run.pay_year % 100;
  }

  /// The employee question, then the slot questions, until Esc at the employee question.
  void run() {
    for (;;) {
      // Position 0 means Esc. Otherwise current_ has to hold the record at that position, since
      // the screens below take the employee's name from it.
      position_ = select_employee(screen(), staff_, context_, current_, s_.last_selected_employee);
      if (position_ == 0) return;
      slots();
    }
  }

 private:
  static constexpr int kItems = kRegisterItemsOf<Record>;
  Screen& screen() { return s_.screen; }
  // Needs a position of at least 1, as the unsigned subtraction would wrap at 0. run() leaves on 0
  // and step() refuses to store it.
  std::size_t record() const { return static_cast<std::size_t>(position_ - 1); }
  Program program() const { return s_.run.program; }

  void slots();
  void step(int sign);
  void show_employee();
  void handle(int slot);
  void show_slot(int slot, const SlotContents& contents, const PayItemsCatalogue& catalogue);
  bool ask(std::string_view question);
  PayItemsCatalogue slot_catalogue(int slot) const;

  Session& s_;
  RegisterManagementItem item_;
  ServiceLock lock_;  // by-hand postings write the register
  BasicStaffFile<Record> staff_;
  RecordFile register_records_;
  RecordRegisterFile register_;
  RegisterPosting posting_;
  PayItemsCatalogue catalogue_;
  StaffScreenContext context_;
  Record current_;
  std::uint64_t position_ = 0;
};

template <class Record>
void SlotWork<Record>::slots() {
  for (;;) {
    show_employee();
    screen().message_row(kPromptColumn);
    screen().write("Αριθμός Εγγραφής  (1 - "_cp);
    screen().write("25");
    screen().write(")  ");
    // Set anew for each question, so an answer that gives no number leaves 0 and the loop asks
    // again instead of handling the previous slot twice.
    int slot = 0;
    const std::optional<char> sign =
        read_numbered_choice(screen(), 2, slot, 1, RegisterRecord::kSlotCount);
    if (!sign) {
      screen().message_row(1);
      return;
    }
    if (*sign == '+' || *sign == '-')
      step(*sign);
    else if (slot != 0)
      handle(slot);
  }
}

// "+" and "-" at the slot question move to the next or previous employee record.
template <class Record>
void SlotWork<Record>::step(int sign) {
  const std::uint64_t count = staff_.count();
  // With two records, "+" at 2 gives min(3, 2) = 2 and "-" at 1 gives max(1, 2) - 1 = 1. Both
  // leave the position unchanged, which is how the ends of the file are recognised and beeped at.
  const std::uint64_t next =
      sign == '+' ? std::min(position_ + 1, count) : std::max<std::uint64_t>(position_, 2) - 1;
  if (next == position_ || next == 0) return beep(screen());
  position_ = next;
  // record() works from position_, so the position has to move before the read.
  current_ = staff_.read(record());
  s_.last_selected_employee = position_;
}

template <class Record>
void SlotWork<Record>::show_employee() {
  // Just the employee row is rewritten, so the slot shown last stays on the screen while the next
  // one is asked for.
  screen().full_screen();
  screen().goto_xy(1, kEmployeeRow);
  screen().clear_to_eol();
  screen().write_text(
      kPromptColumn, kEmployeeRow,
      std::string("α/α "_cp) + std::to_string(position_) + "  " + employee_name(current_),
      screen().colours().title);
}

template <class Record>
PayItemsCatalogue SlotWork<Record>::slot_catalogue(int slot) const {
  // A copy takes the overtime names, so catalogue_ keeps the ordinary ones for the next slot.
  PayItemsCatalogue c = catalogue_;
  if (is_overtime_slot(slot, program())) apply_overtime_view(c);
  return c;
}

// The slot on the pay-amounts screen with the employee's name and the slot's label above.
template <class Record>
void SlotWork<Record>::show_slot(int slot, const SlotContents& contents,
                                 const PayItemsCatalogue& catalogue) {
  show_pay_amounts(screen(), contents.amounts, catalogue);
  screen().write_text(2, 1, employee_name(current_), screen().colours().title);
  screen().write_text(2, 2, period_name(slot, program()), screen().colours().title);
}

template <class Record>
bool SlotWork<Record>::ask(std::string_view question) {
  screen().message_row(kPromptColumn);
  screen().write(question);
  return yes_no(screen());
}

template <class Record>
void SlotWork<Record>::handle(int slot) {
  // The slot is read before the items part ways, so a register too short for this employee fails
  // here, before anything is drawn or written.
  const SlotContents contents = posting_.load_slot(record(), slot);
  const PayItemsCatalogue catalogue = slot_catalogue(slot);
  const bool overtime = is_overtime_slot(slot, program());
  switch (item_) {
    case RegisterManagementItem::view:
      show_slot(slot, contents, catalogue);
      press_a_key(screen());
      return;
    case RegisterManagementItem::correct: {
      ResultsVector amounts = contents.amounts;
      if (edit_pay_amounts(screen(), amounts, catalogue, overtime) == FormExit::cancelled) return;
      // The mark stays as it was: correcting an empty month does not post it.
      RegisterRecord stored = register_.read(record());
      // The whole record is read again and written back with one slot replaced, which leaves the
      // employee's other slots as they were.
      stored.set_slot_amounts(slot, amounts);
      register_.write(record(), stored);
      return;
    }
    case RegisterManagementItem::add_into: {
      show_slot(slot, contents, catalogue);
      if (!ask("Θα αθροίσεις σε  ΑΥΤΗ την εγγραφή (N/O) ;"_cp)) return;
      // Starts from zeros because the posting adds these figures to the stored ones. With 30.00
      // typed into a slot of 100.00 paid as 50.00 + 50.00, the 30.00 is halved too, and the slot
      // ends at 130.00 paid as 65.00 + 65.00.
      ResultsVector added(kItems);
      if (edit_pay_amounts(screen(), added, catalogue, overtime) == FormExit::cancelled) return;
      // The screen opened on zeros keeps the whole net in the first fortnight; the amounts
      // added follow the slot's own split instead.
      recompute_pay_totals(added,
                           {.overtime = overtime,
                            .split_fortnights = contents.amounts[pay_amounts_layout(kItems).second_instalment] != 0});
      // Unlike a correction, the posting also raises the mark: a slot marked 1 ends at 2.
      posting_.post_add(record(), slot, added, overtime);
      return;
    }
    case RegisterManagementItem::clear: {
      show_slot(slot, contents, catalogue);
      RegisterRecord stored = register_.read(record());
      // Written goes by the mark and not by the amounts, so a month that was corrected but not
      // posted is refused here.
      if (!stored.is_slot_written(slot)) {
        // Three tones, the last with the reason, which stays until a key.
        for (int i = 0; i < 2; ++i) screen().bell();
        refuse_and_wait(screen(), "Η εγγραφή δεν είναι γραμμένη: δε διαγράφεται"_cp);
        return;
      }
      if (!ask("Θα διαγράψεις ΑΥΤΗ την εγγραφή (N/O) ;"_cp)) return;
      // Mark and amounts go together: amounts left behind would still be shown, and a mark left
      // behind would still count the month as posted.
      stored.set_slot_mark(slot, 0);
      stored.set_slot_amounts(slot, ResultsVector(kItems));
      register_.write(record(), stored);
      return;
    }
    // run_register_management_item deals with this item before a SlotWork exists. The case keeps
    // the switch complete.
    case RegisterManagementItem::change_service: return;
  }
}

}  // namespace

void run_register_management_item(Session& s, RegisterManagementItem item) {
  if (item == RegisterManagementItem::change_service) {
    choose_and_open_or_create(s);
  } else if (!s.data().file_exists(s.run.service_code + ".eap")) {
    beep(s.screen);  // the clerk chose not to create the service's files
  } else if (s.run.program == Program::subpay) {
    // The temporary lives until run() returns, so the lock and the open files last for this one
    // item and do not outlive it into a change of service.
    SlotWork<SubpayRecord>(s, item).run();
  } else {
    SlotWork<EmployeeRecord>(s, item).run();
  }
}

void register_management(Session& s) {
  // Asks again while no service is settled, and leaves the whole menu when the clerk gives up the
  // choice.
  while (s.run.service_pending) {
    if (!choose_and_open_or_create(s)) return;
  }
  run_register_submenu(s, kRegisterMenuItem, kMenuX, menu_labels(), [&s](int item) {
    run_register_management_item(s, static_cast<RegisterManagementItem>(item));
  });
}

}  // namespace payroll
