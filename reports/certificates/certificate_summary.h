// The summary of the yearly certificates ("Συγκεντρωτ. Βεβ. Αποδ.", PRINTS\<code>.bes): three
// heading lines, then one line per employee record with the tax number, the name and the
// "Μισθοί" figures of the certificate (gross, deductions, net, tax withheld, tax due);
// amounts of 0 are left blank, negative ones print with their sign; a page end closes it.
// File errors are the files' IoError.
#pragma once

#include "reports/register/register_printouts.h"

namespace payroll {

void certificates_summary(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                          EmployeePicker& employees);

}  // namespace payroll
