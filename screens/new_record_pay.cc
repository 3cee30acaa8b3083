/*
 * Builds a list request from the session's payroll month and computes one unsaved record with
 * fixed answers in place of prompts.
 */
#include "screens/new_record_pay.h"

#include "core/base/failure.h"
#include "core/calc/monthly.h"
#include "core/calc/prompts.h"
#include "reports/lists/list_run.h"

namespace payroll {

ResultsVector new_record_pay(const Session& s, const EmployeeRecord& record) {
  ListRequest request;
  // Bonus periods such as 13 are not months, so month 1 is computed instead.
  request.period = s.run.pay_month >= 1 && s.run.pay_month <= 12 ? s.run.pay_month : 1;
  request.year = s.run.pay_year;
  FixedPrompts whole_month(std::nullopt, std::nullopt, 0);
  try {
    return compute_month(record, list_calc_context(request, s.run), whole_month).results_vector();
  } catch (const ProgramEnd& end) {
    if (end.exit_code != 7) throw;
    return ResultsVector();
  }
}

}  // namespace payroll
