// One entry for the four bank converters, as the bank menu and the batch command call them.
#pragma once

#include <ostream>

#include "exports/bank_payment.h"

namespace payroll {

/// Writes the chosen bank's payment file for the list and returns what is shown after it.
/// Writing to the stream is the caller's to check.
BankTotals write_bank_file(BankFormat bank, const BankList& list, const BankDialog& dialog,
                           const BankContext& context, std::ostream& out);

/// Αγροτική takes no charge, so its summary shows no " Κρατήσεις : " line.
bool shows_charges(BankFormat bank);

}  // namespace payroll
