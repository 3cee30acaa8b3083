/*
 * Builds a regular month's context; divisor, run kind and options keep their defaults.
 */
#include "core/calc/calc_context.h"

#include "core/calc/dated_rules.h"

namespace payroll {

CalcContext month_context(int month, int year, bool teaching_staff) {
  CalcContext ctx;
  ctx.reference = on(30, month, year);
  ctx.teaching_staff = teaching_staff;
  return ctx;
}

}  // namespace payroll
