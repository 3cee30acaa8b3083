// The initial values of the converters' dialogs and the names of the files they write.
// Output names are DOS names; a name beginning with "a:" goes through the diskette-folder
// rule of the file layer before it is opened. Pure: today and the payroll month are given.
#pragma once

#include <string>
#include <string_view>

#include "core/base/date.h"
#include "exports/bank_payment.h"

namespace payroll {

/// The debit date offered first. EuroBank, Πειραιώς and Alpha Bank: the 16th of the month
/// before the payroll month while today is before the 16th, else the 1st of the payroll
/// month. Αγροτική: the 13th of the month before while today is before the 14th, else the
/// 26th of the payroll month. The month before January is December of the year before.
/// `pay_month` is a calendar month, 1..12.
Date initial_debit_date(BankFormat bank, Date today, int pay_month, int pay_year);

/// Every field of the bank's dialog at its initial value: the debit date above; EuroBank
/// payroll number 0, reason the list title, charge 0; Πειραιώς description the list title,
/// charge 0.30, file name the list file's name before its first dot cut to 8, diskette 1;
/// Alpha Bank diskette 0, reason empty, charge 0; Αγροτική output "a:\pay.dat".
/// `list_file_name` is the bank list file's name without its folder (e.g. "SCH1.el3").
BankDialog initial_dialog(BankFormat bank, const BankList& list, std::string_view list_file_name,
                          Date today, int pay_month, int pay_year);

/// The DOS name of the payment file: EuroBank "a:F" + payroll number in 7 digits + ".606",
/// Πειραιώς the file name without trailing blanks + ".pir" (in the bank list files' folder),
/// Alpha Bank "a:\bank", Αγροτική the dialog's output.
std::string bank_output_name(BankFormat bank, const BankDialog& dialog);

}  // namespace payroll
