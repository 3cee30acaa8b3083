// The payroll month a run starts with. permpay: the month after today's (15 December 2024
// gives 1/2025). subpay: today's month, or the month after it with the same-year option
// (SAMONIMOI, also implied by EIDIKA). Pure; cannot fail.
#pragma once

#include <string>

#include "core/base/date.h"
#include "core/base/program.h"
#include "store/run_parameters.h"

namespace payroll {

struct PayMonth {
  int month;
  int year;
};

PayMonth starting_pay_month(Date today, Program program, bool same_year);

/// pay_month, pay_year, pay_year_text and today_day of g from today, for g.program and
/// g.options; with the same-year option subpay also turns on its administrative output.
void set_starting_pay_month(Date today, RunParameters& g);

}  // namespace payroll
