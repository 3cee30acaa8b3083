#include "ui/end_program.h"

#include <new>
#include <string>

#include "core/base/messages.h"

namespace payroll {

namespace {

constexpr int kHeapExhausted = 203;
constexpr int kBoxRow = 20;

std::string_view message_of(const EndReason& reason) {
  if (reason.run_time_error) return run_time_error_text(reason.code);
  return exit_code_text(reason.code);  // 0 is the thanks of a normal end
}

}  // namespace

EndReason end_reason(const IoError& error) { return {true, error.code}; }
EndReason end_reason(const RuntimeFault& fault) { return {true, fault.code}; }
EndReason end_reason(const ProgramEnd& end) { return {false, end.exit_code}; }

EndReason end_reason_of(std::exception_ptr caught) {
  try {
    std::rethrow_exception(caught);
  } catch (const IoError& e) {
    return end_reason(e);
  } catch (const RuntimeFault& e) {
    return end_reason(e);
  } catch (const ProgramEnd& e) {
    return end_reason(e);
  } catch (const std::bad_alloc&) {
    return {true, kHeapExhausted};
  }
}

int exit_status(const EndReason& reason) { return reason.code; }

void end_program(Screen& screen, const EndReason& reason, const EndHooks& hooks) {
  if (hooks.back_to_start_folder) {
    try {
      hooks.back_to_start_folder();
    } catch (...) {
      // The program is ending anyway; a folder that cannot be entered changes nothing.
    }
  }
  screen.lower_screen();
  screen.set_attr(screen.startup_attr());
  screen.clear();
  const std::string message = " " + std::string(message_of(reason));
  if (hooks.draw_banner) hooks.draw_banner(screen);

  const int length = static_cast<int>(message.size());
  const int x = (kScreenColumns - length) / 2;
  screen.message_box(x, kBoxRow, x + length, kBoxRow, 3);
  const bool normal_end = !reason.run_time_error && reason.code == 0;
  if (!normal_end) screen.bell();
  screen.write(message);

  screen.full_screen();
  screen.goto_xy(1, 24);
  screen.flush();
}

}  // namespace payroll
