// The special-fees list ("Ειδικές αμοιβές", run kind 3, the local-authority allowance): every
// employee starts from a fixed amount, 50.00 (150.00 with the start-up option "3"), paid for
// the days worked of 30 as items 2 and 11, as the overtime amount of the overtime run (items
// 0 and 1, hours and rate there, stay 0), with the contributions of run kind 3 and no income
// tax, in one instalment. A branch number that is not an integer ends the program
// (ProgramEnd{7}); nothing else fails.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

inline constexpr double kSpecialFeesAmount = 50.00;
inline constexpr double kSpecialFeesAmountThree = 150.00;  // start-up option "3"

/// `ctx` is a month's context; the run kind is set to 3 here.
PayResult compute_special_fees(const EmployeeRecord& record, CalcContext ctx,
                               double start_amount, Prompts& prompts);

}  // namespace payroll
