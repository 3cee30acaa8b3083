/*
 * Streams the totals as a header, then one numbered record per list entry, and returns those
 * totals. The header sum and the detail amounts are both worked out with dialog.charge, so the two
 * must keep using the same value.
 */
#include "exports/bank_eurobank.h"

#include <string>

#include "core/base/cp737.h"
#include "exports/bank_fields.h"

namespace payroll {

BankTotals write_eurobank(const BankList& list, const BankDialog& dialog,
                          const BankContext& context, std::ostream& out) {
  const BankIdentifiers& ids = context.identifiers;
  const std::string prefix = context.service.customer_code.substr(0, 7) +
                             digits_field(dialog.payroll_number, 6);
  // Needed before the first write, because the header carries the employee count and the sum sent.
  BankTotals totals = bank_totals(list, dialog.charge);

  out << prefix << 'H' << context.service.debit_account.substr(0, 20)
      << digits_field(totals.employees, 5) << cents_field(totals.sent, 13)
      << date_yyyymmdd(dialog.debit_date) << "00" << text_field(dialog.reason, 30)
      << std::string(18, '0') << text_field(ids.eurobank_header_code, 3) << "Α/θμια Εκπ"_cp
      << std::string(14, '0') << "\r\n";

  int sequence = 0;
  for (const BankListEntry& entry : list.entries) {
    // An amount too wide for its field makes cents_field throw BankFileRefused; the records before
    // it are then already in the stream.
    Transfer t = apply_charge(entry.amount, dialog.charge);
    out << prefix << digits_field(++sequence, 6) << 'D' << text_field(ids.eurobank_detail_code, 5)
        << entry.account << "000" << cents_field(t.sent, 10) << "00" << std::string(30, ' ')
        << std::string(18, '0') << std::string(10, ' ') << "\r\n";
  }
  return totals;
}

}  // namespace payroll
