// The SEPA credit transfer of the bank menu: its dialog (" Ημερομηνία Χρέωσης", the debit
// date kept between conversions, and " Ονομα Αρχείου", offered as the list's name with "-"
// for its dot and ".xml"; a bare name goes beside the list, one with a folder or drive where
// it says, after the diskette-folder rule). When it
// is accepted and every employee can be paid, the file is written and " Ατομα : " and
// " Συνολικό Ποσό : " are shown until a key is pressed; otherwise no file is written and the
// problems (sepa_payees.h) are shown in a pop-up, as many as fit with the count of the rest,
// until a key is pressed. Esc in the dialog returns with no file written. A refused list
// or iban.csv throws BankFileRefused (told by the bank menu); a failing file operation
// throws IoError{dos_code}.
#pragma once

#include <string>
#include <vector>

#include "screens/bank_menu.h"
#include "ui/screen.h"

namespace payroll {

void sepa_transfer_menu(Screen& screen, const BankMenuContext& context);

/// The pop-up of problems: " Το αρχείο SEPA δεν γράφτηκε:" over them.
void show_sepa_problems(Screen& screen, const std::vector<std::string>& problems);

}  // namespace payroll
