// The batch bank converter run in an installation by either program: `--bank ...` with the
// bank identifiers of the installation settings, today's date, the payroll month that the
// program would start with, and the service's bank data from its services list (the
// converters' --service in the program's working folders, or the list file's name in the
// "prints" folder of a working folder); for SEPA transfers the staff of that service in the
// program's record layout, its working folder's iban.csv, the office's account of the
// settings and the time of the clock. Status as the
// converter's command: 0 done, 1 a file error, a refused list or an installation settings
// file that does not read, 2 bad arguments or a service that is not in the services list.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/bank_command.h"
#include "exports/bank_payment.h"
#include "platform/clock.h"

namespace payroll {

/// The working folder whose services list names a query's service, and the service's code:
/// with a code, the program's teaching working folder under `root` (--admin: the
/// administrative one);
/// without, the folder above the list's folder and the list file's name without its
/// extension. Throws IoError{3} when the working folder of a code is missing.
struct BankServiceFolder {
  std::filesystem::path folder;
  std::string code;  ///< UTF-8, as the host names the service's files
};
BankServiceFolder bank_service_folder(const BankServiceQuery& query, Program program,
                                      const std::filesystem::path& root);

/// The bank data of the query's service. With a code: the services list of the program's
/// teaching working folder under `root` (--admin: the administrative one). Without: the service whose
/// code is the list file's name without its extension, in the services list of the folder
/// above the list's folder. Throws BadArguments naming the services list when it
/// cannot be read or has no such service.
ServiceBankData find_bank_service(const BankServiceQuery& query, Program program,
                                  const std::filesystem::path& root);

/// `arguments` begin with "--bank"; `root` is the installation folder.
int run_bank_batch(const std::vector<std::string>& arguments, Program program,
                   const std::filesystem::path& root, std::ostream& out, std::ostream& err);

/// With the clock that gives today's date.
int run_bank_batch(const std::vector<std::string>& arguments, Program program,
                   const std::filesystem::path& root, std::ostream& out, std::ostream& err,
                   const Clock& clock);

}  // namespace payroll
