/*
 * Writes the header, the details and the trailer straight to the stream in one pass over the list.
 * The totals are worked out first with a charge of 0, so the trailer's sum matches the uncut
 * amounts in the details, and the dialog gives only the debit date.
 */
#include "exports/bank_agrotiki.h"

#include <string>

#include "core/base/text.h"
#include "exports/bank_fields.h"

namespace payroll {

BankTotals write_agrotiki(const BankList& list, const BankDialog& dialog,
                          const BankContext& context, std::ostream& out) {
  const std::string bank_code = text_field(context.identifiers.agrotiki_code, 2);
  // Not padded again after the cut: "123    " gives "123" and a header of 108 characters.
  const std::string customer = trim_right(context.service.customer_code).substr(0, 5);
  const std::string contract = trim_right(context.service.contract_number).substr(0, 4);
  BankTotals totals = bank_totals(list, 0);

  out << '1' << bank_code << customer << date_ddmmyyyy(context.today) << std::string(94, ' ');
  for (const BankListEntry& entry : list.entries) {
    out << '2' << customer << contract << text_field(entry.account, 13) << std::string(20, ' ')
        << "EUR" << cents_field(entry.amount, 13) << '3' << text_field(entry.surname, 20)
        << text_field(entry.first_name, 6) << text_field(entry.father_initials, 4)
        << std::string(10, ' ')
        << date_ddmmyyyy(dialog.debit_date) << "  ";
  }
  out << '3' << bank_code << customer << digits_field(totals.employees, 7)
      << cents_field(totals.sent, 15) << std::string(80, ' ');
  return totals;
}

}  // namespace payroll
