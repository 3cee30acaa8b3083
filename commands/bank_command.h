// The batch command that runs one bank converter without the screen:
//   --bank eurobank|piraeus|alpha|agrotiki --list FILE [--service CODE [--admin]]
//   [--payroll-number N] [--debit-date DD/MM/YYYY] [--reason TEXT] [--charge X]
//   [--file-name NAME] [--disk-number N] [--output PATH]
//   --bank sepa --list FILE --debit-date DD/MM/YYYY [--service CODE [--admin]] [--output PATH]
// What is not given takes the dialog's initial value. The service whose customer code,
// debit account and contract number go into the records is the one named by --service
// (with --admin, in the administrative working folder), otherwise the one whose code is
// the list file's name without its extension ("SCH1" of "SCH1.el3"), looked up in the
// services list of the working folder whose "prints" folder holds the list. The SEPA
// transfer (sepa_files.h) pays that service's staff; its execution date must be given, and
// its file goes beside the list ("SCH1.el3": "SCH1-el3.xml").
//
// Status 2, nothing written: a flag that is unknown, repeated, without a value (or followed
// at once by another flag), out of its field's range or not used by the chosen bank, SEPA
// without --debit-date, and a service that is not in the services list; the message goes to `err` with the usage.
// Status 1, nothing written: the list refused (a line whose amount is not a number, a list
// without its closing line), for SEPA an employee without a valid IBAN (each listed) or the
// office's account not set, an amount too wide for its field, or a file that cannot be
// read or written; `err` gets the Greek text, naming the file. The payment file is written
// under a temporary name and renamed at the end, so a failed run leaves no half-written one;
// an existing file is replaced. Status 0: the run summary (employees, total sent, charges and
// the payment file by its folder's name) goes to `out` and warnings about the list's lines
// (negative amounts) to `err`; a list of nobody says so and writes no payment file.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "core/base/date.h"
#include "exports/bank_payment.h"
#include "exports/sepa_files.h"
#include "platform/clock.h"

namespace payroll {

/// What the command asks of the services list.
struct BankServiceQuery {
  std::string list_file;  ///< host path of the list, as given
  std::string code;       ///< --service (UTF-8); empty when it is not given
  bool admin = false;     ///< --admin
};

/// What the command takes from the running program rather than from its flags.
struct BankCommandEnvironment {
  Date today;
  int pay_month = 1;  ///< the payroll month (1..12) and year the debit date is worked from
  int pay_year = 0;
  /// The bank data of the query's service entry; throws BadArguments when there is none.
  std::function<ServiceBankData(const BankServiceQuery&)> find_service;
  BankIdentifiers identifiers;
  /// For --bank sepa: the staff, iban.csv and office's account of the query's service;
  /// throws BadArguments, IoError or BankFileRefused (a broken iban.csv).
  std::function<SepaSources(const BankServiceQuery&)> find_sepa_sources;
  DateTime now;  ///< the SEPA file's time of creation
};

/// `args` are the command's words, "--bank" first; texts are UTF-8. Host paths: FILE and
/// PATH as given; without --output an "a:" name goes to the folder "euro" of the current
/// folder (batch runs have no diskette drive) and the Πειραιώς file beside the list file.
/// Never throws: every failure is a status and a message.
int run_bank_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const BankCommandEnvironment& environment);

/// The command's flags and usage.
const CommandUsage& bank_command();

/// The job of run_bank_command for either program (both convert the same bank list file),
/// which throws what the frame turns into its status.
int bank_job(const std::vector<std::string>& args, Program program, std::ostream& out,
             std::ostream& err, const BankCommandEnvironment& environment);

}  // namespace payroll
