// The two tab-separated exports for the tax authority, in code page 737, lines ending CR LF.
// Fields are joined by one TAB; texts go as the record stores them; amounts are decimal text
// with a comma (two decimals, right-aligned in 9 where a width is given). Output errors are
// the output's own (IoError).
//
// "Αρχείο Βεβ. Αποδ. μήνα" (one slot of every employee):
//   heading  ΑΦΜ, Επωνυμο, Ονομα, Πατρώνυμο, ΜΚ, the catalogue's item names,
//            " Αρ. Λογαριασμού", Κωδικός Μήνα
//   line     tax id, surname, first name, father's name, pay grade, the slot's amounts in
//            item order (width 9), bank account, slot number
// "Αρχείο Βεβ. Αποδ. έτους" (yearly figures, no heading):
//   tax id, surname, first name, father's name, 4 empty fields, "10", gross (width 9), "0",
//   "0", deductions, net, tax withheld, tax due (no padding), " ", days, "0", "0"
#pragma once

#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/register_record.h"
#include "exports/tax_employee.h"
#include "exports/tax_figures.h"

namespace payroll {

/// `default_names` is the program's catalogue as delivered (not renamed for a staff kind).
void write_month_file_heading(ReportOutput& out, const PayItemsCatalogue& default_names);

/// The line of slot `slot` (1..25); nothing when the slot does not count as written.
/// Returns whether a line was written.
bool write_month_file_line(ReportOutput& out, const TaxEmployee& employee,
                           const RegisterRecord& record, int slot);

void write_year_file_line(ReportOutput& out, const TaxEmployee& employee, const TaxFigures& figures);

}  // namespace payroll
