// The register printout ("Εκτύπωση Μητρώου", PRINTS\<code>.mht): one page per employee with
// a framed table of the slots that count as written (and "ΑΦΟΡΟΛΟΓΗΤΑ", slot 17, always),
// one row per slot, a row of totals "ΣΥΝΟΛΑ" and the signature block without the place
// line. Wide paper shows all 16 amount columns; narrow paper leaves out the first three
// (basic pay, family allowance, other allowances). The table is printed in the compressed
// style (pitch12 ... pitch10) on both papers, since neither layout fits 80 columns. The
// hours and hourly rate of the overtime slots 16 to 19 (items 0 and 1) are no money: their
// cells under basic pay and family allowance stay blank and out of the totals. subpay's
// register prints 15 columns: its items under the same headings where it has the fund
// ("Ταμείο Αρωγής" holds items 19 and 22, which carry the ΤΕΑΔΥ amounts under EIDIKA and
// TEADY; "Ταμείο Πρόνοι" the ΤΠΔΥ), no health care or pension 0824, and the ΙΚΑ total.
// A negative amount (a difference paid back) prints with its sign and counts in the totals;
// file errors are the files' IoError.
#pragma once

#include "reports/register/register_printouts.h"

namespace payroll {

void register_printout(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                       EmployeePicker& employees, bool wide_paper);

}  // namespace payroll
