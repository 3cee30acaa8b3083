// What a bank conversion tells when it ends, on the screen and in batch: " Ατομα : " with
// the transfers, " Συνολικό Ποσό : " with the total sent, with `charges` (the banks but
// Αγροτική, whose file keeps none, and the SEPA transfer) " Κρατήσεις : " with the charges,
// and the payment file written.
#pragma once

#include <string>

#include "exports/bank_payment.h"
#include "platform/dos_path.h"
#include "store/run_summary.h"

namespace payroll {

RunSummary bank_summary(const BankTotals& totals, bool charges, const DosPathMapper& names,
                        const std::string& payment_file);

}  // namespace payroll
