// The pay-items catalogue an operation names its items with: the program's catalogue for
// the current staff kind and options (permpay's with its administrative names and TSAY,
// subpay's single table), as the session keeps it rebuilt for the menus. Nothing fails.
#pragma once

#include "core/records/catalogue.h"
#include "shell/session.h"

namespace payroll {

/// The catalogue the global state asks for.
PayItemsCatalogue program_catalogue(const Globals& g);

/// The session's catalogue, or the program's when the session has none yet.
PayItemsCatalogue session_catalogue(const Session& s);

}  // namespace payroll
