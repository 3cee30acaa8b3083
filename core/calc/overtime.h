// The overtime list's computation (run kind 2) of one employee: the hours worked over the
// compulsory hours at the overtime hourly rate; the hours stay in item 0, the rate in item 1
// and the overtime amount in item 2, which is the whole of the earnings (item 11). The run
// kind's contributions and its flat tax follow, paid in one instalment. A branch number
// that is not an integer ends the program (ProgramEnd{7}); nothing else fails.
//
// The rate: the ORA amount when given, else the fixed 6.34 of the start-up option FRONT,
// else the built-in rate by category and date (halved with MISH).
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

/// The fixed hourly rate of the start-up option FRONT.
inline constexpr double kFrontHourlyRate = 6.34;

/// `ctx` is the month's context; the run kind is set to 2 here and no strike is asked.
PayResult compute_overtime(const EmployeeRecord& record, CalcContext ctx, double hours,
                           bool front, Prompts& prompts);

}  // namespace payroll
