// The payslips of a register slot, " Εκκαθαριστικά (PDF)" of the register printouts: the
// dialog (box 11, 9, 30 x 4) " Μήνας      : " (the 25 slots by name, offered the month
// before the payroll month, the last one paid), " Κατάσταση  : " ("Ολων" / "Ορισμένων"),
// " Ενα αρχείο : " ("οχι": a PDF per employee; "ναι": one for the service), then the
// service and, for "Ορισμένων", the employees picked; the files go to PRINTS
// (reports/register/payslip_files.h) and the run's summary is shown in a box. Either
// program, over its own records, register and catalogue (subpay's slot 16 is named as its
// leave compensation). Esc in the dialog or the service choice writes nothing. File
// failures end the program (IoError).
#pragma once

#include "shell/session.h"

namespace payroll {

void payslips_from_register(Session& s);

}  // namespace payroll
