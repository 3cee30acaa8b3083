// The yearly figures of the tax authority files from one employee's register record.
//
// permpay: the "Μισθοί" row of the yearly earnings certificate (certificate_figures.h): gross
// R14, deductions D(R), net N(R), withheld R15 and its tax due.
// subpay: the one row of its certificate (certificate_figures.h): gross item 15, the
// deductions, the net, withheld item 16 and the tax due in whole euro.
//
// Negative amounts of the summed slots add in like the others, so a figure can be below 0.
#pragma once

#include "core/base/program.h"
#include "core/records/register_record.h"
#include "exports/tax_figures.h"

namespace payroll {

TaxFigures tax_figures(const RegisterRecord& record, Program program);

}  // namespace payroll
