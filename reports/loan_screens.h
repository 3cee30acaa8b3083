// The loan printouts of the other-printouts menu on the screen. Esc in a dialog or a prompt
// ends the printout and nothing is printed; file errors end the program (IoError).
//
// * loan_printout ("Εκτύπωση δανείων"): the service, then the register slot on the message
//   line ("Περίοδος (1-25) : ", the payroll month offered), then the nine deduction and loan
//   statements of that slot on the printer. Not offered in subpay.
// * loans_ending ("Λήξη Δανείων"): the loan-expiry dialog (output, and the date typed as it
//   is shown, dd/mm/yyyy; a day the calendar lacks is asked again with its reason), then the
//   services of the statements' scope, then the list.
#pragma once

#include "shell/session.h"

namespace payroll {

void loan_printout(Session& s);
void loans_ending(Session& s);

}  // namespace payroll
