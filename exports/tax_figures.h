// The yearly figures the tax authority files carry for one employee: gross, total of
// deductions, net, tax withheld and tax due, in euro rounded to cents (the tax due of
// substitute staff to whole euro). Computed from the register by reports/tax/tax_yearly_figures.h.
#pragma once

namespace payroll {

struct TaxFigures {
  double gross = 0;
  double deductions = 0;
  double net = 0;
  double tax_withheld = 0;
  double tax_due = 0;
};

}  // namespace payroll
