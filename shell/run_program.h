// One whole interactive run over a session: the start-up, the main menus, and the
// end-of-program routine for however the run ended (Τέλος, a failed file operation, a
// run-time fault or a failed check). Returns why it ended; nothing is thrown but errors
// that are none of these.
#pragma once

#include "shell/session.h"
#include "shell/startup.h"
#include "ui/end_program.h"

namespace payroll {

/// Puts the shell's own operations into the session's table (parameters screen, services
/// list maintenance), the employee file menu, the printer opener and the rebuilding of the
/// pay-items catalogue; the operations of the other parts are added by their owners.
void install_shell_actions(Session& s);

EndReason run_program(Session& s, const StartUpInputs& inputs);

}  // namespace payroll
