// The yearly figures the tax authority files carry for one employee, from his register
// record: gross, total of deductions, net, tax withheld and tax due.
//
// permpay: the "Μισθοί" row of the yearly earnings certificate (tax_yearly_figures.h).
// subpay: its certificate is one row of year totals over the written slots with no exempt
// part, so the figures are those totals: gross item 15 ("ΑΚΑΘΑΡΙΣΤΑ"), tax withheld item 16,
// deductions the employee's contributions and the items that reduce the taxable pay as in
// permpay (17 ΜΤΠΥ, 18 ΤΕΑΧ, 20..25 ΤΣΜΕΔΕ, 22 ΟΑΕΔ, 26 overpayment recovery, 27 strike,
// 30 ΤΠΔΥ, 34 the insured's ΙΚΑ share; not the tax, the loans or the union dues), and the
// tax due rounded to whole euro.
//
// A negative amount in a summed slot ends the program with ProgramEnd{5}.
#pragma once

#include "core/base/program.h"
#include "core/records/register_record.h"

namespace payroll {

struct TaxFigures {
  double gross = 0;
  double deductions = 0;
  double net = 0;
  double tax_withheld = 0;
  double tax_due = 0;
};

TaxFigures tax_figures(const RegisterRecord& record, Program program);

}  // namespace payroll
