// Year end, item "Τέλος έτους" of the register menu: behind the year-end code of the
// installation (six keys read without echo and without Enter; a wrong code says "Λάθος
// κωδικός τέλους έτους" on the message row until a key and returns to the menu), then for
// each service chosen until Esc: what an interrupted year end of the service left is
// finished or deleted and the clerk told so; a year closed already (its register archive
// exists) is refused with a message; otherwise the service, its number of employees and the
// year are shown and asked "(Ν/Ο)", and on Ν the files are switched
// (reports/year_end_files.h) under a progress line, and the counts are shown with the run's
// summary (the employees kept, the new employee file, its backup, the new register and the
// old one's archive) until a key. A chosen service without its employee file is told and
// skipped; any other file error ends the program (IoError).
#pragma once

#include <string>

#include "shell/session.h"

namespace payroll {

/// The six keys typed for the code; a key without a character counts as a byte 0, which
/// no code contains.
std::string read_year_end_code(Screen& screen);

void year_end(Session& s);

}  // namespace payroll
