/*
 * Applies the charge to single transfers and sums them over a list. The totals go through the same
 * rule as the single transfers, so both agree.
 */
#include "exports/bank_payment.h"

#include "core/base/numtext.h"

namespace payroll {

Transfer apply_charge(double amount, double charge) {
  // Both sides are rounded before comparing, so 0.30 against 0.30 is equal and nothing is taken.
  double taken = round_cents(charge) < round_cents(amount) ? round_cents(charge) : 0;
  return {round_cents(amount - taken), taken};
}

BankTotals bank_totals(const BankList& list, double charge) {
  BankTotals totals;
  for (const BankListEntry& entry : list.entries) {
    Transfer t = apply_charge(entry.amount, charge);
    ++totals.employees;
    // Rounding after each addition keeps binary fractions from piling up over a long list.
    totals.sent = round_cents(totals.sent + t.sent);
    totals.charges = round_cents(totals.charges + t.charge);
  }
  return totals;
}

}  // namespace payroll
