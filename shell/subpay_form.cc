/*
 * Draws and runs the entry form of a SubpayRecord. Showing and editing build the same frame and
 * form; editing then lets run_form change the text values and converts them back into the record
 * at the end. The layout, the key moves and the conversions come from subpay_form_fields.h.
 */
#include "shell/subpay_form.h"

#include "shell/subpay_form_fields.h"

namespace payroll {

namespace {

void draw_frame(Screen& screen, const SubpayRecord& record, std::uint64_t position,
                const StaffScreenContext& context) {
  draw_record_form_header(screen, record.is_deleted(), position, context);
  screen.frame_at(1, 3, 80, 11, kSingleFrame);
  screen.frame_at(1, 12, 40, 23, kSingleFrame);
  screen.frame_at(41, 12, 79, 23, kSingleFrame);
}

// Fields and values are matched by index, so both lists must keep the same order.
Form subpay_form(const SubpayRecord& record, const StaffScreenContext& context) {
  return {subpay_screen_fields(*context.catalogue), subpay_values(record)};
}

}  // namespace

void show_personal_screen(Screen& screen, const SubpayRecord& record, std::uint64_t position,
                          const StaffScreenContext& context) {
  draw_frame(screen, record, position, context);
  draw_form(screen, subpay_form(record, context));
}

FormExit edit_personal_screen(Screen& screen, SubpayRecord& record, std::uint64_t position,
                              const StaffScreenContext& context) {
  draw_frame(screen, record, position, context);
  Form form = subpay_form(record, context);
  draw_form(screen, form);
  FormControl control;
  control.next = subpay_screen_next;
  // Supplies the year of a date typed without one: with 26, "15/9" becomes 15/09/2026.
  control.current_short_year = context.current_short_year;
  if (run_form(screen, form, control) == FormExit::cancelled) return FormExit::cancelled;
  store_subpay_values(form.values, record);
  return FormExit::finished;
}

}  // namespace payroll
