/*
 * Draws the personal screen of an employee record and runs its editing. Both entry points draw the
 * header and frames first, then the form over them, with labels and values taken from the field
 * tables. Editing runs on a working copy that the loans window shares, and the caller's record is
 * replaced only when the form finishes. context.catalogue must be set before either call, since
 * the labels are read through it.
 */
#include "shell/employee_form.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "shell/employee_form_fields.h"
#include "shell/employee_form_navigation.h"
#include "shell/loans_window.h"
#include "ui/colours.h"

namespace payroll {

namespace {

constexpr int kDeletedMarkColumn = 66;

void draw_header(Screen& screen, const EmployeeRecord& record, std::uint64_t position,
                 const StaffScreenContext& context) {
  draw_record_form_header(screen, record.is_deleted(), position, context);
  screen.frame_at(1, 3, 80, 10, kSingleFrame);
  screen.frame_at(1, 11, 40, 23, kSingleFrame);
  screen.frame_at(41, 11, 79, 23, kSingleFrame);
}

Form personal_form(const EmployeeRecord& record, const StaffScreenContext& context) {
  return {personal_screen_fields(*context.catalogue), personal_values(record)};
}

}  // namespace

void draw_record_form_header(Screen& screen, bool deleted, std::uint64_t position,
                             const StaffScreenContext& context) {
  const ColourScheme& colours = screen.colours();
  screen.full_screen();
  screen.set_attr(colours.normal);
  screen.clear();
  screen.write_text(1, 1, trim_right(context.service_title), colours.title);
  screen.write_text(74, 1, " α/α"_cp, colours.normal);
  screen.write_text(78, 1, int_text(static_cast<long>(position), 3), colours.title);
  // The noun brings its own leading blank, so two blanks part the words. For teaching staff that
  // is 9 + 14 = 23 characters, 28 blanks before them and a start in column 29. The size counts
  // columns because code page 737 holds each Greek letter in one byte.
  const std::string title =
      std::string("ΣΤΟΙΧΕΙΑ "_cp) + upper_text(staff_noun_genitive(context.staff_kind));
  // Centred as every centred text: (80 - length) div 2 blanks before it.
  const int title_x = (kScreenColumns - static_cast<int>(title.size())) / 2 + 1;
  screen.write_text(title_x, 2, title, colours.form_heading);
  if (deleted)
    screen.write_text(kDeletedMarkColumn, 2, "ΔΙΑΓΡΑΜΜΕΝΟΣ"_cp,
                      static_cast<std::uint8_t>(colours.normal | kBlinkBit));
}

std::string_view staff_noun_genitive(StaffKind kind) {
  return kind == StaffKind::teaching ? " εκπαιδευτικού"_cp : " υπαλλήλου"_cp;
}

void show_personal_screen(Screen& screen, const EmployeeRecord& record, std::uint64_t position,
                          const StaffScreenContext& context) {
  draw_header(screen, record, position, context);
  draw_form(screen, personal_form(record, context));
}

FormExit edit_personal_screen(Screen& screen, EmployeeRecord& record, std::uint64_t position,
                              const StaffScreenContext& context) {
  draw_header(screen, record, position, context);
  EmployeeRecord working = record;
  Form form = personal_form(working, context);
  draw_form(screen, form);
  FormControl control;
  control.next = personal_screen_next;
  control.current_short_year = context.current_short_year;
  // The loans window writes to the working copy, so loans entered there are dropped too if the
  // form is then left with Esc. The field transfers hold no loan entries, so storing the form's
  // values afterwards does not overwrite them.
  control.press_button = [&](Screen& s, Form&, int) {
    edit_loans(s, working, context.current_short_year);
  };
  if (run_form(screen, form, control) == FormExit::cancelled) return FormExit::cancelled;
  store_personal_values(form.values, working);
  record = working;
  return FormExit::finished;
}

}  // namespace payroll
