// The overtime list's computation (run kind 2) of one employee: the hours worked over the
// compulsory hours at the overtime hourly rate; the hours stay in item 0, the rate in item 1
// and the overtime amount in item 2, which is the whole of the earnings (item 11). The run
// kind's contributions and its flat tax follow, paid in one instalment. A branch number
// that is not an integer ends the program (ProgramEnd{7}); nothing else fails.
//
// The rate: the fixed 6.34 of the start-up option FRONT whatever MISH and ORA say, else the
// ORA amount when given, else the built-in rate by category (halved with MISH) in force on
// the last day of the overtime period, not on the pay reference date of the month.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

/// The fixed hourly rate of the start-up option FRONT.
inline constexpr double kFrontHourlyRate = 6.34;

/// How the hourly rate is found.
struct OvertimeRate {
  Date period_end;     // "Ημ. Τέλους" of the overtime dialog; year 0: the payroll year
  bool front = false;  // start-up option FRONT
};

/// `ctx` is the month's context (its reference date's year is the payroll year); the run
/// kind is set to 2 here and no strike is asked.
PayResult compute_overtime(const EmployeeRecord& record, CalcContext ctx, double hours,
                           const OvertimeRate& rate, Prompts& prompts);

}  // namespace payroll
