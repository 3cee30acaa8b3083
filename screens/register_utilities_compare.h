// The file comparison on the screen, item "Σύγκριση αρχείων" of the register utilities and
// "Ελεγχος αρχείων" of the payroll menu's utilities (texts: reports/register/
// files_comparison.h): every service of the list with the number of its active employee
// records and, blinking, its deleted ones, in three columns of 20; a service whose employee
// file and register differ in their number of records is told on the message line (and
// waits for a key); a service without an employee file shows "---". At the end the number
// of services and of active records. A register file that is missing while its employee
// file exists ends the program (IoError), as every register reader does.
#pragma once

#include "shell/session.h"

namespace payroll {

void files_overview(Session& s);

}  // namespace payroll
