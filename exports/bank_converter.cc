/*
 * Passes the list, dialog and context unchanged to the writer of the chosen bank and hands its
 * totals back.
 */
#include "exports/bank_converter.h"

#include "exports/bank_agrotiki.h"
#include "exports/bank_alpha.h"
#include "exports/bank_eurobank.h"
#include "exports/bank_piraeus.h"

namespace payroll {

BankTotals write_bank_file(BankFormat bank, const BankList& list, const BankDialog& dialog,
                           const BankContext& context, std::ostream& out) {
  switch (bank) {
    case BankFormat::eurobank: return write_eurobank(list, dialog, context, out);
    case BankFormat::piraeus: return write_piraeus(list, dialog, context, out);
    case BankFormat::alpha: return write_alpha(list, dialog, context, out);
    case BankFormat::agrotiki: return write_agrotiki(list, dialog, context, out);
  }
  // Reached only with a value outside the four cases; nothing is written then.
  return {};
}

// A new bank counts as showing charges unless it is excluded here.
bool shows_charges(BankFormat bank) { return bank != BankFormat::agrotiki; }

}  // namespace payroll
