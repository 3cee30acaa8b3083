// " Εξαγωγή Αρχείων" of the register utilities: the menu of the three tax authority files,
// then for the file chosen the service, its dialog (" Κατάσταση ", " Κεφαλίδες " for the
// month file, " Ονομα αρχείου "), the slot (month file) or the year of the earnings (ΦΜΥ
// file), the records and the file written through the data-file layer (replacing one of the
// same name). The menu comes back after each file until Esc.
//
// Choices where the rules leave room: the service is chosen before the dialog, which offers
// its code in the file name; the slot and the year are asked before the file is created, so
// Esc at any question leaves no file behind; with "Ορισμένων" the month file asks the slot
// after each record number, offering the last one; the substitute staff's days in the year
// file count in the payroll year minus 1 (the year the annual outputs are made for).
//
// Failures: a file that cannot be opened, created or written ends the program (IoError).
// The ΦΜΥ file is checked before it is begun: an employee with a negative amount in his
// yearly figures, which its fields cannot hold, is named on the message line until a key is
// pressed, and no file is written; the menu comes back.
#pragma once

#include "platform/clock.h"
#include "shell/session.h"

namespace payroll {

void tax_files(Session& s);
/// With the clock that dates the ΦΜΥ file.
void tax_files(Session& s, const Clock& clock);

}  // namespace payroll
