// The amounts of the dated pay tables on one pay reference date. Every employee of a run
// shares the run's reference date, so a run walks the tables once (CalcContext::dated())
// rather than for every employee.
#pragma once

#include "core/base/date.h"

namespace payroll {

struct DatedValues {
  Date reference;                // the date the values hold on
  double starting_salary = 0;    // the start of the grade scale (0 before 2004)
  double salary_step = 0;        // one grade's step of the scale, round_euro(start x 4.24 %)
  double preparation = 0;        // item 4 of teaching staff
  double extracurricular = 0;    // item 10 of teaching staff, before rounding
  double welfare_cap = 0;
  double teach_cap = 0;
  double allowance_a = 0;
};

/// The values on `reference`, each as its own rule gives it (earnings.h, contributions.h).
DatedValues dated_values(Date reference);

}  // namespace payroll
