// The files of a conversion, by their DOS names (the bank menu) or by host paths (the batch
// command): the bank list file read, and the payment file written. The payment file's bytes
// are made in memory first, so a refused conversion (BankFileRefused: an amount too wide for
// its field) creates no file at all. They are then written under a temporary name beside it
// ("<name>.tmp") and renamed over any file of its name, so a failed write leaves no
// half-written payment file and an old one stays whole until the new one replaces it.
// Every failure throws IoError{dos_code} and removes the temporary file; a DOS name that
// leads to a device is IoError{5}.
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

/// Reads the whole bank list file; refusals and warnings name it by `dos_name`.
BankList read_bank_list_file(std::string_view dos_name, const DosPathMapper& paths);

/// The same for a host path; `file_name` names the file in refusals and warnings.
BankList read_bank_list_at(const std::string& host_path, std::string_view file_name);

/// The host path of a payment file's DOS name, after the diskette-folder rule (a name for
/// drive A: goes to "euro\" while no diskette is ready); a device is IoError{5}.
std::string payment_file_host_path(std::string_view dos_name, const DosPathMapper& paths);

/// Writes the bank's payment file under `dos_name`, after the diskette-folder rule (a name
/// typed in a dialog for drive A: too), and returns the counts and totals of the conversion.
BankTotals write_payment_file(std::string_view dos_name, const DosPathMapper& paths,
                              BankFormat bank, const BankList& list, const BankDialog& dialog,
                              const BankContext& context);

/// The same at a host path. A path that is neither a file nor a folder (a device such as
/// /dev/full, a pipe) is written to directly, as there is no folder to hold a temporary file.
BankTotals write_payment_file_at(const std::string& host_path, BankFormat bank,
                                 const BankList& list, const BankDialog& dialog,
                                 const BankContext& context);

}  // namespace payroll
