// The yearly earnings certificate ("ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ" of the year, PRINTS\<code>.beb): one
// page per employee record (deleted ones too with "Ολων"), with the employee's identity,
// the framed table of taxable pay (rows "Μισθοί", "Αύξηση έτους", "ΣΥΝΟΛΟ"), the exempt
// increase of slot 17 and the signature block dated "2-2-". subpay's certificate has instead
// one framed row "ΣΥΝΟΛΟ" of the year totals over the written slots, its 39 items with no
// exempt part (certificate_figures.h), whose columns hold every deduction it adds up: gross
// and ΙΚΑ total, ΜΤΠΥ and ΤΕΑΧ, ΤΠΔΥ and ΟΑΕΔ, the ΤΣΜΕΔΕ items together, strike and
// overpayment recovery, the deductions and the net, the tax due and the tax withheld.
// Negative stored amounts add in like the others and print with their sign;
// file errors are the files' IoError.
#pragma once

#include "reports/register/register_printouts.h"

namespace payroll {

void year_certificates(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                       EmployeePicker& employees);

}  // namespace payroll
