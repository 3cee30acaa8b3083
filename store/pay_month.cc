/*
 * Works out the month a run starts in and stores it in the run parameters.
 */
#include "store/pay_month.h"

#include <cstdio>

namespace payroll {

PayMonth starting_pay_month(Date today, Program program, bool same_year) {
  if (program == Program::subpay && !same_year) return {today.month, today.year};
  // The remainder wraps December and the division carries the year: 12/2024 gives 1 and 2024 + 1,
  // 3/2025 gives 4 and 2025 + 0.
  return {today.month % 12 + 1, today.year + today.month / 12};
}

void set_starting_pay_month(Date today, RunParameters& g) {
  bool same_year = g.program == Program::subpay && g.options.samonimoi;
  PayMonth m = starting_pay_month(today, g.program, same_year);
  g.pay_month = m.month;
  g.pay_year = m.year;
  char year[16];
  std::snprintf(year, sizeof year, "%04d", m.year);
  g.pay_year_text = year;
  g.today_day = today.day;
  if (same_year) g.administrative_output = true;
}

}  // namespace payroll
