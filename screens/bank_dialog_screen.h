// The dialog of a bank converter: a framed pop-up of label-and-value rows and the last row
// " Συνέχεια..", chosen with a vertical list. Enter on a value row types that value afresh at
// the value column (the row cleared to its end) with the field kind of the row; a value the
// row cannot take (a negative charge, an empty file name) beeps and the old value stays. The
// debit date is a day of the calendar typed as it is shown (dd/mm/yyyy, or dd/mm/yy): one
// that does not exist (31/02) is asked again with the reason on the message row. The highlight goes back to " Συνέχεια.." after every change, as in the
// other option dialogs. Enter on " Συνέχεια.." accepts; Esc, in the list or while a value is
// typed, abandons the dialog. Nothing fails.
//
// The rows of each bank, the SEPA transfer's included, are its fields in bank_formats.h.
//
// Texts are Greek text with digits, names are path fields, the charge is an amount of up to
// 8 characters rounded to cents; the date is shown as dd/mm/yyyy and its weekday.
#pragma once

#include "exports/bank_payment.h"
#include "ui/screen.h"

namespace payroll {

/// Shows the bank's dialog over `dialog`'s values. True when accepted, with the values
/// entered in `dialog`; false on Esc, with `dialog` untouched. A date typed without its year
/// takes `current_short_year` (two digits).
bool edit_bank_dialog(Screen& screen, BankFormat bank, BankDialog& dialog, int current_short_year);

}  // namespace payroll
