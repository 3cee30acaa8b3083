// The two main menus, "ΜΙΣΘΟΔΟΣΙΑ" (payroll) and "ΜΗΤΡΩΟ" (register), and their submenus:
// A other printouts, B utilities, C and D end of work. The menus only dispatch to the
// session's actions. The run leaves only by an exception: ProgramEnd{0} when the clerk
// chooses "Τέλος", or the failure of an operation.
#pragma once

#include "shell/session.h"

namespace payroll {

/// The payroll menu, then the register menu, then the payroll menu again, for ever.
[[noreturn]] void run_main_menus(Session& session);

/// One main menu until its end-of-work submenu switches to the other one.
void run_menu(Session& session, MenuKind kind);

}  // namespace payroll
