// The operation "Αρχείο Καταστάσεων" of the other-printouts submenu: the bank file screen
// (screens/bank_file_screen.h) for one service after another until Esc at the service
// choice. On entry the per-transfer charge is 0.30 and the debit date takes its initial value
// from today and the payroll month; both are kept for the services chosen in the same visit.
// The current folder is "prints" while a service's files are shown and ".." again after, also
// when a failure ends the program. File failures end the program (IoError).
#pragma once

#include "platform/clock.h"
#include "shell/session.h"

namespace payroll {

/// Today by the host's clock.
void bank_list_files(Session& s);

void bank_list_files(Session& s, const Clock& clock);

}  // namespace payroll
