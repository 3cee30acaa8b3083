// The yearly fund statements from the written slots of the register: ΤΕΑΔΥ deductions
// (PRINTS\<code>.tar, every record), the ΜΤΠΥ loan (.dmt, records whose yearly item 35 is
// above 0, with a total) and ΤΣΜΕΔΕ (.tsm, records whose yearly item 25 is above 0). Each
// has a heading, one row per record and the signature block dated "15-1-". With
// `rows_only` (picked employees on the printer or in a file) only the rows are printed.
//
// The ΤΕΑΔΥ heading names more columns than there are amounts in the register: its rows
// put regular deductions (item 19) under ΤΑΚΤΙΚΕΣ ΚΡΑΤΗΣΕΙ, the new entrant's deduction
// (item 20) under ΚΡΑΤΗΣ ΝΕΟΔΙΟ and the buy-back (item 21) under ΕΞΑΓΟΡΑ ΘΗΤΕΙΑΣ, and leave
// the columns ΧΡΟΝΟ ΕΠΙΔΟ, ΕΚΤΑΚΤΕΣ ΚΡΑΤΗΣΕΙ and ΕΡΓΟΔΟΤΙΚΗ ΕΙΣΦΟΡΑ empty, each field
// ending under the end of its heading. Every statement ends the emphasis of its title.
//
// Negative amounts of the written slots add in like the others; file errors are the files'
// IoError.
#pragma once

#include "reports/register/register_printouts.h"

namespace payroll {

enum class FundStatement { teady, mtpy_loan, tsmede };

void fund_statement(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                    FundStatement kind, EmployeePicker& employees, bool rows_only);

}  // namespace payroll
