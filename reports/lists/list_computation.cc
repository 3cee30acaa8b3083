/*
 * Computes one employee's month or bonus pay, pairing the calculation's results with the strike
 * days answered.
 */
#include "reports/lists/list_computation.h"

#include "core/calc/monthly.h"

namespace payroll {

ComputedPay MonthlyComputation::compute(const EmployeeRecord& record) {
  // Without the reset, an employee who is not asked would get the previous one's days.
  prompts_.reset();
  PayResult pay = compute_month(record, ctx_, prompts_);
  return {pay.results_vector(), prompts_.last(), pay.employer};
}

ComputedPay BonusComputation::compute(const EmployeeRecord& record) {
  prompts_.reset();
  PayResult pay = compute_bonus(record, kind_, ctx_, prompts_);
  return {pay.results_vector(), prompts_.last(), pay.employer};
}

int bonus_period(BonusKind kind) { return 12 + static_cast<int>(kind); }

}  // namespace payroll
