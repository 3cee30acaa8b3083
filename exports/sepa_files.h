// The files of a SEPA credit transfer: iban.csv of the staff folder read, the transfer file
// written. The file is made in memory and written only when every employee of the list can
// be paid and the office's account checks (sepa_payees.h); it then reaches its name only when
// whole, replacing any file of that name. Failing file operations throw IoError{dos_code};
// a broken iban.csv throws BankFileRefused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exports/bank_payment.h"
#include "exports/iban_csv.h"
#include "exports/sepa_payees.h"
#include "exports/sepa_transfer.h"

namespace payroll {

/// What a transfer reads besides the list: the staff of the list's service, the IBANs of its
/// staff folder and the office's account.
struct SepaSources {
  std::vector<SepaEmployee> staff;
  IbanTable ibans;
  SepaDebtor debtor;
};

/// iban.csv at `host_path`; a staff folder without one has no IBANs there (empty table).
/// `file_name` names it in a refusal.
IbanTable read_iban_file_at(const std::string& host_path, std::string_view file_name);

/// What was written, or why nothing was.
struct SepaResult {
  BankTotals totals;                  ///< transfers and their sum; no charges
  std::vector<std::string> problems;  ///< code page 737; not empty: no file written
};

/// Checks the transfers of `list` and, when none has a problem, writes the file at
/// `host_path`. `list_file_name` is the list's name without its folder.
SepaResult write_sepa_file_at(const std::string& host_path, const BankList& list,
                              std::string_view list_file_name, const SepaSources& sources,
                              Date execution_date, DateTime created);

}  // namespace payroll
