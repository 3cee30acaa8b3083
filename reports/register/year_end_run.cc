/*
 * Takes one service through its year end in a fixed order of lock, recovery, checks, consent and
 * switch, where a step that ends the work returns its own outcome, and names the files written for
 * the run's summary.
 */
#include "reports/register/year_end_run.h"

namespace payroll {

YearEndResult run_service_year_end(DataFiles& files, const std::string& code, int year,
                                   const YearEndHooks& hooks) {
  // Held until the function returns, so the recovery, the plan and the switch work on the same
  // files.
  const StaffFolderLock folder = files.lock_staff_folder();
  YearEndResult result;
  const InterruptedYearEnd interrupted = resume_year_end(files, code);
  if (interrupted != InterruptedYearEnd::none && hooks.interrupted) hooks.interrupted(interrupted);
  if (interrupted == InterruptedYearEnd::finished) {
    result.outcome = YearEndOutcome::interrupted_finished;
    return result;
  }
  if (!files.file_exists(code + ".eap")) {
    result.outcome = YearEndOutcome::no_employee_file;
    return result;
  }
  result.plan = plan_year_end(files, code, year);
  if (result.plan.already_closed) {
    result.outcome = YearEndOutcome::closed_before;
    return result;
  }
  // The outcome still has its default, declined, at this point. An empty confirm hook counts as
  // consent.
  if (hooks.confirm && !hooks.confirm(result.plan)) return result;
  result.counts = close_service_year(files, result.plan, {}, hooks.progress);
  result.outcome = YearEndOutcome::closed;
  return result;
}

RunSummary year_end_summary(DataFiles& files, const YearEndPlan& plan, const YearEndCounts& counts) {
  RunSummary summary;
  summary.employees = static_cast<std::size_t>(counts.kept);
  for (const std::string& name : {plan.code + ".eap", plan.code + ".BAK", "MHTR\\" + plan.code + ".mtr",
                                  register_archive_name(plan.code, plan.year)})
    summary.add_file(files.mapper(), files.mapper().map(name).path);
  return summary;
}

}  // namespace payroll
