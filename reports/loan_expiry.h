// The loans ending by a date ("Λήξη Δανείων"), over the services of the statements' scope:
// every loan of an employee, in the loan criteria's order, whose end date is on or before
// the date or is not set; the postal-savings and deposits-and-loans loans only with a set end
// date on or before it. Pages and the total as for the criterion statements. File errors are
// the sources' IoError.
//
// Choices made where the rules leave room:
// * The total adds the loans listed, so it is the sum of the column above it.
// * Deleted employees are left out (their loans are not withheld).
// * The title under the heading is "με δάνεια που λήγουν έως " and the date.
// * Every text is cut to its column, a short name longer than 9 characters too
//   ("Καταν.Ταχ"), so a line never passes the 80 columns of the page.
#pragma once

#include "core/base/date.h"
#include "reports/statement_list.h"

namespace payroll {

struct LoanExpiryChoices {
  Date ending_by;        // "Λήξη πρίν απο.."
  bool printer = true;   // otherwise the screen
  bool teaching = true;
};

/// The short name of loan criterion 15..22 ("Καταν.Ταχ.Ταμ." ... "ΟΔΔΥ").
std::string_view loan_short_name(int criterion);

void print_loan_expiry(const LoanExpiryChoices& c, StatementServices& services, ReportOutput& out,
                       const StatementHooks& hooks);

}  // namespace payroll
