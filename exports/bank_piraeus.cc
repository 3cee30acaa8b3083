/*
 * Writes the payment file in one pass: the totals are worked out first because the header carries
 * them ahead of the detail records.
 */
#include "exports/bank_piraeus.h"

#include <string>

#include "exports/bank_fields.h"

namespace payroll {
namespace {

// The widths 1 + 13 + 15 + 103 make the 132 characters of a record.
std::string detail(std::string_view account, double amount) {
  return "D" + text_field(account, 13) + cents_field(amount, 15) + std::string(103, ' ') + "\r\n";
}

}  // namespace

BankTotals write_piraeus(const BankList& list, const BankDialog& dialog,
                         const BankContext& context, std::ostream& out) {
  const BankIdentifiers& ids = context.identifiers;
  BankTotals totals = bank_totals(list, dialog.charge);

  out << 'M' << date_yymmdd(dialog.debit_date) << text_field(dialog.reason, 16)
      << text_field(ids.piraeus_ordering_account, 13) << digits_field(dialog.disk_number, 2)
      << text_field(ids.piraeus_code, 4) << "EUR" << cents_field(totals.sent + totals.charges, 15)
      << digits_field(totals.employees + 1, 5) << std::string(67, ' ') << "\r\n";

  // Uses the same rule and charge as bank_totals, so these records and the charges record add up
  // to the header's total.
  for (const BankListEntry& entry : list.entries)
    out << detail(entry.account, apply_charge(entry.amount, dialog.charge).sent);
  if (totals.charges > 0) out << detail(ids.piraeus_charges_account, totals.charges);
  return totals;
}

}  // namespace payroll
