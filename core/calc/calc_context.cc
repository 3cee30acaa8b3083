#include "core/calc/calc_context.h"

#include "core/calc/dated_rules.h"

namespace payroll {

CalcContext month_context(int month, int year, StaffKind staff_kind) {
  CalcContext ctx;
  ctx.reference = on(30, month, year);
  ctx.staff_kind = staff_kind;
  return ctx;
}

}  // namespace payroll
