// The deduction and loan statements of one register slot ("Εκτύπωση δανείων"): for each of
// nine deductions (garnishment, ΤΣΜΕΔΕ, the loans) a page of the employees whose written
// slot holds an amount above 0, sorted by their line text (equal lines in reading order),
// with the total. A statement whose total is not above 0 prints nothing. Register record n
// is read with employee record n; a register shorter than the employee file is the file's
// IoError{100}, which ends the program.
//
// Choices made where the rules leave room: every employee record is read, deleted ones
// included, since the register says what was paid in the slot whatever happened since; the
// name is surname, a blank and first name without trailing blanks; codes are trimmed.
#pragma once

#include <string>

#include "core/base/report_output.h"
#include "reports/lists/list_sources.h"
#include "reports/register/register_posting.h"

namespace payroll {

struct LoanStatementHeading {
  std::string ministry_heading;  // the installation's heading
  /// "ΠΡΩΤΟΒΑΘΜΙΑ ΕΚΠΑΙΔΕΥΣΗ" with code 210; administrative "ΚΕΝΤΡΙΚΗ ΥΠΗΡΕΣΙΑ" with 110.
  bool teaching = true;
  std::string service_title;
  int slot = 1;                  // 1..25; its label and the year form the period title
  int year = 0;
};

/// The nine statements, each on a page of its own, in their fixed order.
void print_loan_statements(const LoanStatementHeading& heading, EmployeeFile& employees,
                           RegisterFile& register_file, ReportOutput& out);

}  // namespace payroll
