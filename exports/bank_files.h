// The files of a conversion started from the bank menu, by their DOS names: the bank list
// file read, and the payment file written. A payment file is written under a temporary name
// beside it ("<name>.tmp") and renamed over any file of its name at the end, so a failed run
// leaves no half-written payment file and an existing one is replaced without asking.
// Every failure throws IoError{dos_code}; a name that leads to a device is IoError{5}.
#pragma once

#include <string>
#include <string_view>

#include "exports/bank_payment.h"
#include "platform/dos_path.h"

namespace payroll {

/// The diskette-folder rule: a name beginning with "a:" stays on drive A: while a diskette
/// is ready there; otherwise "a:" and one "\" after it are dropped and the rest goes into
/// the folder "euro\" at the root of the current drive ("a:F0000012.606" becomes
/// "C:\euro\F0000012.606", "a:\bank" becomes "C:\euro\bank"). Other names are unchanged.
std::string diskette_folder_rule(std::string_view dos_name, const DosPathMapper& paths);

/// Reads the whole bank list file.
BankList read_bank_list_file(std::string_view dos_name, const DosPathMapper& paths);

/// Writes the bank's payment file under `dos_name` (the diskette rule already applied) and
/// returns the counts and totals of the conversion.
BankTotals write_payment_file(std::string_view dos_name, const DosPathMapper& paths,
                              BankFormat bank, const BankList& list, const BankDialog& dialog,
                              const BankContext& context);

}  // namespace payroll
