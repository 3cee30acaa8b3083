// The batch command that runs one bank converter without the screen:
//   --bank eurobank|piraeus|alpha|agrotiki --list FILE [--payroll-number N]
//   [--debit-date DD/MM/YYYY] [--reason TEXT] [--charge X] [--file-name NAME]
//   [--disk-number N] [--output PATH]
// What is not given takes the dialog's initial value. A flag that is unknown, repeated,
// without a value (or followed at once by another flag), out of its field's range or not
// used by the chosen bank is reported on `err` with status 2, and nothing is written. A list
// file that cannot be read, or an output that cannot be written, throws IoError{dos_code};
// the payment file is written under a temporary name ("<output>.tmp") and renamed at the
// end, so a failed run never leaves a half-written one; an existing file is replaced. On
// success the summary (employees, total sent, charges) goes to `out`, warnings about the
// list's lines to `err`, and the status is 0.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/base/date.h"
#include "exports/bank_payment.h"

namespace payroll {

/// What the command takes from the running program rather than from its flags.
struct BankCommandEnvironment {
  Date today;
  int pay_month = 1;  ///< the payroll month (1..12) and year the debit date is worked from
  int pay_year = 0;
  ServiceBankData service;
  BankIdentifiers identifiers;
};

/// `args` are the command's words, "--bank" first; texts are UTF-8. Host paths: FILE and
/// PATH as given; without --output an "a:" name goes to the folder "euro" of the current
/// folder (batch runs have no diskette drive) and the Πειραιώς file beside the list file.
int run_bank_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const BankCommandEnvironment& environment);

/// As above with today's date, the month after today's as payroll month, a blank service
/// entry and the default bank identifiers.
int run_bank_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace payroll
