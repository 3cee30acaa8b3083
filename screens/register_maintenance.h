// Register management, item "Διαχείριση μητρώου" of the register menu: look at, correct,
// add into and clear single slots of one employee's register record by hand, and change
// the service. The employee is chosen by α/α (or name) as everywhere; then slots are asked
// for ("+" and "-" step to the next or previous employee) until Esc, which returns to the
// employee question, and Esc there to the menu. Each slot is shown on the pay-amounts
// screen with the slot's item names (hours, rate and amount in slots 16 to 19).
//
// Choices made here: a corrected slot keeps its mark, so an empty month stays not posted
// (slot 20 counts as written all the same); the employee and slot are shown above the
// slot question, since "+" and "-" change the employee. File errors end the program
// (IoError); a register shorter than the employee file fails at the slot as IoError{100}.
// subpay works on its 400-byte records and 39-item slots with its own pay-amounts layout;
// its slot 16 is the leave compensation (no overtime names). The days of service that
// subpay's replace postings keep in a slot's mark are not shown: an add into the slot here
// counts in the same mark.
#pragma once

#include "shell/session.h"

namespace payroll {

enum class RegisterManagementItem { view = 1, correct, add_into, clear, change_service };

void register_management(Session& s);

/// One item of the menu, repeated until Esc (the menu's own loop calls it).
void run_register_management_item(Session& s, RegisterManagementItem item);

}  // namespace payroll
