/*
 * Turns the charge rule into a list of its own: heading, a line for each entry that is charged,
 * then the sum of those lines.
 */
#include "exports/bank_charges.h"

#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_list_file.h"
#include "exports/bank_merge.h"
#include "exports/bank_payment.h"

namespace payroll {

void write_charges_file(ReportOutput& out, std::string_view service_name, const BankList& list,
                        double charge) {
  out.write(bank_list_heading(service_name, list.title));
  double total = 0;
  for (const BankListEntry& entry : list.entries) {
    const Transfer t = apply_charge(entry.amount, charge);
    if (t.charge <= 0) continue;
    // The widths 39, 12, 10 and 13 make a line of 74 characters.
    out.line(pad(bank_list_key(entry), 39, 'L') + amount_text(t.charge, 12, 2) +
             amount_text(0, 10, 2) + amount_text(t.charge, 13, 2));
    // Rounding at each step keeps binary fractions from building up.
    total = round_cents(total + t.charge);
  }
  out.write(bank_list_totals(total, 0));
}

}  // namespace payroll
