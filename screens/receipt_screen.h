// Pay receipts on the screen ("Αποδείξεις"): the service, then the receipt form (each a free
// line of text, the last batch's values offered), a sample receipt for the first employee,
// "Να συνεχίσω; (Ν/Ο)", and on Ν the receipts of the service on the printer; the form comes
// back for the next batch until Esc, which also answers the question. File errors end the
// program (IoError). Both programs' employee files.
#pragma once

#include "shell/session.h"

namespace payroll {

void pay_receipts(Session& s);

}  // namespace payroll
