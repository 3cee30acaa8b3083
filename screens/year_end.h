// Year end, item "Τέλος έτους" of the register menu: behind the year-end code of the
// installation (six keys read without echo and without Enter; a wrong code returns to the
// menu at once and silently), then for each service chosen until Esc: what an interrupted
// year end of the service left is finished or deleted and the clerk told so; a year closed
// already (its register archive exists) is refused with a message; otherwise the service, its
// number of employees and the year are shown and asked "(Ν/Ο)", and on Ν the files are
// switched (reports/register/year_end_files.h) and the counts shown. A chosen service without its
// employee file is told and skipped; any other file error ends the program (IoError).
#pragma once

#include <string>

#include "shell/session.h"

namespace payroll {

/// The six keys typed for the code; a key without a character counts as a byte 0, which
/// no code contains.
std::string read_year_end_code(Screen& screen);

void year_end(Session& s);

}  // namespace payroll
