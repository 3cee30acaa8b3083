// The strike days, item "Απεργίες" of the register utilities: after the output dialog
// (screen or printer), for each service chosen until Esc one row per register record with
// the employee's name and the strike days of each month, computed back from the month's
// strike deduction (reports/register/register_utilities_cells.h). On the screen the table goes page
// by page; on the printer it has its heading, a line of "-" and a page end after the
// service. No printer (or Esc while waiting for it) ends the item; file errors end the
// program (IoError).
#pragma once

#include <cstdint>
#include <string>

#include "core/records/register_record.h"
#include "reports/register/register_utilities_cells.h"
#include "shell/session.h"

namespace payroll {

/// "α/α   Ονοματεπώνυμο         ΙΑΝ ΦΕΒ ..." over the months.
std::string strike_table_heading();

/// Position (3), two blanks, the name in 20, two blanks, then the twelve month cells.
std::string strike_row(std::uint64_t position, std::string_view name, const RegisterRecord& record,
                       const RegisterItems& items, bool printed);

void strike_days(Session& s);

}  // namespace payroll
