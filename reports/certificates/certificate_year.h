// The yearly earnings certificate ("ΒΕΒΑΙΩΣΗ ΑΠΟΔΟΧΩΝ" of the year, PRINTS\<code>.beb): one
// page per employee record (deleted ones too with "Ολων"), with the employee's identity,
// the framed table of taxable pay (rows "Μισθοί", "Αύξηση έτους", "ΣΥΝΟΛΟ"), the exempt
// increase of slot 17 and the signature block dated "2-2-". Permanent staff's register
// (45 items). Negative stored amounts add in like the others and print with their sign;
// file errors are the files' IoError.
#pragma once

#include "reports/register/register_printouts.h"

namespace payroll {

void year_certificates(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                       EmployeePicker& employees);

}  // namespace payroll
