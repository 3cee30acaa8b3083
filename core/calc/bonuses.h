// The holiday bonuses (run kind 1): the Easter bonus, the Christmas bonus and the leave
// allowance of one employee, paid in one instalment with its net rounded to 1.00. A branch
// number that is not an integer ends the program (ProgramEnd{7}); nothing else fails.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

enum class BonusKind { easter = 1, christmas = 2, leave = 3 };

/// A bonus is paid in whole euro.
inline constexpr double kBonusNetUnit = 1.00;

/// `base` with the bonus's reference date (15/4, 15/12 or 1/7 of `year`), its divisor as
/// period days (120, 240, 360) and run kind 1.
CalcContext bonus_context(BonusKind kind, int year, CalcContext base);

/// The whole bonus before the days: 70 % of the basic salary of the bonus's date (a flat
/// 500.00 from 1/6/2010), halved for Easter and the leave allowance, rounded.
double bonus_full_amount(double basic_salary, BonusKind kind, Date reference);

/// Item 0 of the bonus from the basic salary of the bonus's date: 70 % of it (a flat
/// 500.00 from 1/6/2010), halved for Easter and the leave allowance, × days ÷ divisor.
double bonus_amount(double basic_salary, BonusKind kind, double days_worked,
                    const CalcContext& ctx);

/// The bonus of `record` under a context made by bonus_context(). Days worked are asked
/// (default the divisor) unless "Ολο το διαστημα" is on; nothing else is asked.
PayResult compute_bonus(const EmployeeRecord& record, BonusKind kind, const CalcContext& ctx,
                        Prompts& prompts);

}  // namespace payroll
