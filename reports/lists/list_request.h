// What a payroll-list run is asked for, by the menu or the batch command: plain values.
#pragma once

#include <string>

#include "core/base/date.h"
#include "core/calc/calc_context.h"
#include "reports/lists/list_kinds.h"

namespace payroll {

/// What a run is asked for.
struct ListRequest {
  ListMode mode = ListMode::list;
  ListKind kind = ListKind::regular;
  int period = 1;     // the month, or 13..15 for the bonuses
  int year = 0;
  bool post = false;  // "Καταχ. σε Μητρώο", list mode only
  ListScope scope = ListScope::all;
  RunOptions run;
  // The overtime dialog: "Τίτλος" (cp737, up to 25 characters), "Ημ. Αρχής", "Ημ. Τέλους".
  std::string overtime_title;
  Date overtime_start{};
  Date overtime_end{};
  /// Printed again from the register: each employee's results are read from the kind's
  /// register slot instead of computed, and nothing is posted.
  bool from_register = false;
};

}  // namespace payroll
