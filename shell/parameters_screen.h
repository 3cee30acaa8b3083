// The parameters screen ("Παράμετροι"): staff kind (and with it the working folder), the
// working folder's path, the paper width and the printer model, until Esc. On leaving, the
// services list of the folder now current is loaded: a folder without "sxoleia.dat" ends
// the program with IoError{2}. A folder change that fails is ignored.
#pragma once

#include "shell/session.h"

namespace payroll {

void parameters_screen(Session& s);

}  // namespace payroll
