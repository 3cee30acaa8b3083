// The yearly statistics of a service (PRINTS\<code>.sta): per employee record the gross of
// the year over the written slots and the running total of extraordinary fees (the gross of
// slots 19 "ΥΠΕΡΩΡΙΕΣ" and 20 "ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ." when written), then the totals of gross,
// extraordinary fees, other fees and employer contributions (item 13); a page end closes
// it. subpay's statistics are titled "Στατιστικά αναπληρωτών  ", its gross is item 15 and
// its employer contributions items 13 (ΙΚΑ) and 14 (the other funds). Row amounts of 0 are left blank, negative ones print with their sign. File errors are
// the files' IoError.
#pragma once

#include "reports/register/register_printouts.h"

namespace payroll {

void statistics(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                EmployeePicker& employees);

}  // namespace payroll
