// Item 15, the income tax. There is no tax scale: a regular month withholds the record's
// hand-entered `income_tax`; only the overtime run taxes, at a flat rate. Nothing fails.
#pragma once

#include "core/calc/calc_context.h"
#include "core/records/employee_record.h"

namespace payroll {

/// Item 15 by run kind; `taxable` is item 14 − D (see overtime_tax_base in deductions.h).
double income_tax_item(const EmployeeRecord& r, const CalcContext& ctx, double taxable);

}  // namespace payroll
