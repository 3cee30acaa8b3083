// The 34 fields of the personal screen of the record form, in their order, with their
// places, kinds and character sets, and the transfer of their values from and to the
// employee record. The allowance labels follow the current pay-items catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/records/catalogue.h"
#include "core/records/employee_record.h"
#include "shell/form_fields.h"

namespace payroll {

inline constexpr int kPersonalFieldCount = 34;
/// Field 33, "ΔΑΝΕΙΑ": opens the loans window.
inline constexpr int kLoansButton = 33;

// Character sets of the text fields.
CharSet digit_set();
CharSet name_set();     // Greek letters, blank ' - . / \ _
CharSet account_set();  // digits, blank ' - . / \ _
CharSet card_set();     // digits, Latin and Greek letters
CharSet address_set();  // the name set and the digits
CharSet branch_set();   // Greek letters, digits, "/"

std::vector<FormField> personal_screen_fields(const PayItemsCatalogue& catalogue);

/// The values of the 34 fields as the form shows them.
std::vector<std::string> personal_values(const EmployeeRecord& record);
/// Stores accepted values back into the record (the button field has none).
void store_personal_values(const std::vector<std::string>& values, EmployeeRecord& record);

}  // namespace payroll
