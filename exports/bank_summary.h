// What a bank conversion tells when it ends, on the screen and in batch: " Ατομα : " with
// the transfers, " Συνολικό Ποσό : " with the total sent, but for Αγροτική " Κρατήσεις : "
// with the charges, and the payment file written.
#pragma once

#include <string>

#include "exports/bank_payment.h"
#include "platform/dos_path.h"
#include "ui/run_summary.h"

namespace payroll {

RunSummary bank_summary(BankFormat bank, const BankTotals& totals, const DosPathMapper& names,
                        const std::string& payment_file);

}  // namespace payroll
