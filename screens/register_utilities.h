// The register utilities, item "Βοηθητικά προγράμματα" of the register menu: the general
// check (which slots each service has posted), the service check (which slots each
// employee of one service has, and whether their amounts agree), the file comparison, the
// export files for the tax authority and the strike days. Each item runs until Esc and the
// menu until Esc. The tables show on the screen only, page by page; Esc at a page wait ends
// the table. A service whose register or employee file is missing or short ends the
// program (IoError), like every other register reader.
#pragma once

#include "shell/session.h"

namespace payroll {

enum class RegisterUtilitiesItem {
  general_check = 1,
  service_check,
  file_comparison,
  export_files,
  strike_days,
};

void register_utilities(Session& s);

/// One item of the menu (the menu's own loop calls it).
void run_register_utilities_item(Session& s, RegisterUtilitiesItem item);

/// Every service of the list in one row: its title and one cell per slot.
void general_check(Session& s);

/// For each service chosen until Esc: one row per register record with its employee's name.
void service_check(Session& s);

}  // namespace payroll
