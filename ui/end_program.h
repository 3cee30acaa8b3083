// The end-of-program routine: back to the start folder, the closing screen with the banner
// and a Greek message in a blinking alert box on row 20, the bell unless the end is normal.
// It is itself the failure path: the folder change's errors are dropped, and the routine
// throws nothing unless the injected banner drawing does.
#pragma once

#include <exception>
#include <functional>

#include "core/base/failure.h"
#include "ui/screen.h"

namespace payroll {

/// Why the program ends: a file or run-time error with its error code, or an exit code of
/// the program's own (0 normal end).
struct EndReason {
  bool run_time_error = false;
  int code = 0;
  friend bool operator==(const EndReason&, const EndReason&) = default;
};

EndReason end_reason(const IoError& error);
EndReason end_reason(const RuntimeFault& fault);
EndReason end_reason(const ProgramEnd& end);
/// The reason of a caught exception: the three failure types above, and running out of
/// memory as run-time error 203; any other exception is thrown on.
EndReason end_reason_of(std::exception_ptr caught);

/// The process exit status: the exit code, or the error code of a run-time or file error.
int exit_status(const EndReason& reason);

/// The hooks the routine calls: the change back to the start folder (may throw; ignored)
/// and the start-up banner, drawn into the cleared rows 2-25.
struct EndHooks {
  std::function<void()> back_to_start_folder;
  std::function<void(Screen&)> draw_banner;
};

/// Draws the closing screen for `reason` and flushes it. The box has a double frame in the
/// alert colour; the cursor is left at column 1, row 24 of the full screen.
void end_program(Screen& screen, const EndReason& reason, const EndHooks& hooks);

}  // namespace payroll
