// Who a SEPA credit transfer file pays, and into which account. The bank list names each
// employee by the name printed on the lists (cut at 18) and the bank account; the employee of
// the service with that name and account gives the tax number, and the IBAN is the one of
// that tax number in iban.csv or, when iban.csv has none, the record's "Iban GR". Every
// IBAN is checked (core/base/iban.h) after its blanks are removed. An employee with nothing
// to be paid (an amount of 0) needs no IBAN and gets no transfer.
//
// A file is written only for a list whose every employee can be paid and an office account
// that checks; otherwise each problem is a code-page-737 line for the clerk, naming the list's
// line and the employee, and nothing is written.
#pragma once

#include <string>
#include <vector>

#include "exports/bank_list_reader.h"
#include "exports/iban_csv.h"
#include "exports/sepa_transfer.h"

namespace payroll {

/// One live record of the service's employee file, as far as the transfers need it.
struct SepaEmployee {
  std::string list_name;     ///< as printed on the lists: surname, a blank, first name
  std::string bank_account;  ///< as stored
  std::string tax_number;    ///< as stored
  std::string record_iban;   ///< the 25 characters after "GR" as stored; blank when none
};

struct SepaPayees {
  std::vector<SepaPayment> payments;  ///< in list order
  std::vector<std::string> problems;  ///< empty when every employee can be paid
};

SepaPayees sepa_payees(const BankList& list, const std::vector<SepaEmployee>& staff,
                       const IbanTable& ibans);

/// The problems of the office's account: no IBAN set, an IBAN that fails its check, a BIC
/// that is not 8 or 11 letters and digits (6 letters first). Each names its setting.
std::vector<std::string> sepa_debtor_problems(const SepaDebtor& debtor);

}  // namespace payroll
