// The pay-items catalogue an operation names its items with: the session's, as it keeps it
// rebuilt for the menus, or the program's for the current staff kind and options
// (store/program_catalogue.h) when the session has none yet. Nothing fails.
#pragma once

#include "core/records/catalogue.h"
#include "shell/session.h"

namespace payroll {

PayItemsCatalogue session_catalogue(const Session& s);

}  // namespace payroll
