// Item 15, the income tax. There is no tax scale: a regular month withholds the record's
// hand-entered `income_tax`; only the overtime run taxes, at a flat rate. Nothing fails.
#pragma once

#include "core/calc/calc_context.h"

namespace payroll {

/// The income-tax item by run kind: the record's hand-entered `entered_tax` (rounded) or
/// the overtime run's flat rate on `taxable` (permpay: item 14 − D, see overtime_tax_base
/// in deductions.h).
double income_tax_item(double entered_tax, const CalcContext& ctx, double taxable);

}  // namespace payroll
