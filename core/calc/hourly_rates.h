// Hourly rates for the overtime lists: the overtime rate by category and date, and the
// hourly pay from the basic salary; the start-up options MISH and ORA<amount> change them.
// Nothing here fails.
#pragma once

#include "core/calc/branch.h"
#include "core/calc/calc_context.h"

namespace payroll {

/// Overtime rate per hour. ORA<amount> wins over everything (it is not halved by MISH).
double overtime_hourly_rate(const Branch& branch, Date reference, const StartupOptions& options);

/// Basic salary (item 0 before proration) ÷ 150 in whole euro, or the ORA amount.
double hourly_pay(double basic_salary, const StartupOptions& options);

}  // namespace payroll
