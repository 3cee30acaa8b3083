// The statements of employees by criterion on the screen ("Καταστάσεις" of the other
// printouts): the statements dialog (output, alphabetical order, scope, deleted employees),
// the criterion list, the value the criterion needs, the scope's treasury or service, then
// the statement on the screen or the printer. Esc anywhere ends the statement; what was
// printed stays printed. File errors end the program (IoError).
//
// The output, the alphabetical order and the scope are kept for the next statement while the
// program runs; the deleted employees start as "οχι" every time. subpay offers its own 20
// criteria over its record.
#pragma once

#include "shell/session.h"

namespace payroll {

void deduction_statements(Session& s);

}  // namespace payroll
