// The monthly computation of one employee: earnings, contributions and deductions, income
// tax, net rounding to 2.00 and the half-month instalments, in the binding order (later
// steps read earlier results). A branch number that is not an integer ends the program
// (ProgramEnd{7}); nothing else fails.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

/// The regular month's net is a multiple of this unit.
inline constexpr double kMonthlyNetUnit = 2.00;

/// The result of `record` under `ctx`; the questions go through `prompts`.
PayResult compute_month(const EmployeeRecord& record, const CalcContext& ctx, Prompts& prompts);

}  // namespace payroll
