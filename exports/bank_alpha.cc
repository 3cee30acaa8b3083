/*
 * Writes two header records and then one detail per list entry. The batch header needs the count
 * and the sum before any detail is written, so the totals are taken from the list first, with the
 * same charge the details apply again.
 */
#include "exports/bank_alpha.h"

#include <string>

#include "exports/bank_fields.h"

namespace payroll {

BankTotals write_alpha(const BankList& list, const BankDialog& dialog,
                       const BankContext& context, std::ostream& out) {
  const BankIdentifiers& ids = context.identifiers;
  const Date date = dialog.debit_date;
  const std::string reason = text_field(dialog.reason, 20);
  BankTotals totals = bank_totals(list, dialog.charge);

  out << "0000" << text_field(ids.alpha_sender_code, 7) << digits_field(date.year, 2)
      << digits_field(dialog.disk_number, 3) << "0001" << reason << "00EUR"
      << std::string(31, ' ') << digits_field(date.year, 4) << "\r\n";
  out << "100101" << text_field(ids.alpha_debit_account, 15) << date_yymmdd(date)
      << digits_field(totals.employees, 5) << cents_field(totals.sent, 13)
      << std::string(27, ' ') << date_yyyymmdd(date) << "\r\n";

  int sequence = 0;
  for (const BankListEntry& entry : list.entries) {
    // The account goes out as it stands, so the 80 characters hold only when it has 15. With a
    // charge of 0.30, 1234.56 becomes "0000123426".
    out << "2001" << digits_field(++sequence, 5) << entry.account
        << cents_field(apply_charge(entry.amount, dialog.charge).sent, 10) << "1 " << reason
        << std::string(24, ' ') << "\r\n";
  }
  return totals;
}

}  // namespace payroll
