// The loan printouts of the other-printouts menu on the screen. Esc in a dialog or a prompt
// ends the printout and nothing is printed; file errors end the program (IoError).
//
// * loan_printout ("Εκτύπωση δανείων"): the service, then the register slot on the message
//   line ("Περίοδος (1-25) : ", the payroll month offered), then the nine deduction and loan
//   statements of that slot on the printer. Not offered in subpay.
// * loans_ending ("Λήξη Δανείων"): the loan-expiry dialog (output, the date, typed as
//   numbers with dots since the dialog's text field takes no "/"; an invalid date beeps and
//   the dialog comes back), then the services of the statements' scope, then the list.
#pragma once

#include "shell/session.h"

namespace payroll {

void loan_printout(Session& s);
void loans_ending(Session& s);

}  // namespace payroll
