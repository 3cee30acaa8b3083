// The year end of one service as the register menu and the batch command run it, with what
// the clerk is told left to the caller's hooks. Under the whole staff folder's lock (no run
// or screen of another program writes there meanwhile; ServiceInUse when one does): what an
// interrupted year end of the service left is dealt with first (told through `interrupted`;
// one that was finished now ends the work); a service without its employee file and a year
// closed already are refused; otherwise `confirm` decides and the files are switched
// (reports/register/year_end_files.h) with `progress` told. File errors are IoError.
#pragma once

#include <functional>
#include <string>

#include "reports/register/year_end_files.h"
#include "store/data_files.h"
#include "store/run_summary.h"

namespace payroll {

struct YearEndHooks {
  std::function<void(InterruptedYearEnd)> interrupted;  ///< only for finished or discarded
  std::function<bool(const YearEndPlan&)> confirm;
  YearEndProgress progress;
};

enum class YearEndOutcome { closed, interrupted_finished, no_employee_file, closed_before, declined };

struct YearEndResult {
  YearEndOutcome outcome = YearEndOutcome::declined;
  YearEndPlan plan;      ///< from the checks on; for closed_before the year closed
  YearEndCounts counts;  ///< closed only
};

/// The year end of service `code` of the working folder of `files`; `year` is the one that
/// closes.
YearEndResult run_service_year_end(DataFiles& files, const std::string& code, int year,
                                   const YearEndHooks& hooks);

/// What a year end wrote: the compacted employee file, the old one kept as its backup, the
/// new register and the old register kept under its year's name.
RunSummary year_end_summary(DataFiles& files, const YearEndPlan& plan, const YearEndCounts& counts);

}  // namespace payroll
