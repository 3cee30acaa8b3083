// The yearly figures of the tax authority files from one employee's register record.
//
// permpay: the "Μισθοί" row of the yearly earnings certificate (certificate_figures.h): gross
// R14, deductions D(R), net N(R), withheld R15 and its tax due.
// subpay: its certificate is one row of year totals over the written slots with no exempt
// part, so the figures are those totals: gross item 15 ("ΑΚΑΘΑΡΙΣΤΑ"), tax withheld item 16,
// deductions the items that reduce the taxable pay as in permpay (17 ΜΤΠΥ, 18 ΤΕΑΧ,
// 20..25 ΤΣΜΕΔΕ and ΟΑΕΔ, 26 overpayment recovery, 27 strike, 30 ΤΠΔΥ, 35 the ΙΚΑ total;
// not the tax, the loans or the union dues), and the tax due, withheld ÷ 0.985, rounded to
// whole euro. The gross holds the employer's ΙΚΑ share (item 13, equal to item 33), so the
// deductions take the whole ΙΚΑ total, employer's and insured's, as item 31 does: the net
// is then the employee's own, as permpay's is.
//
// Negative amounts of the summed slots add in like the others, so a figure can be below 0.
#pragma once

#include "core/base/program.h"
#include "core/records/register_record.h"
#include "exports/tax_figures.h"

namespace payroll {

TaxFigures tax_figures(const RegisterRecord& record, Program program);

}  // namespace payroll
