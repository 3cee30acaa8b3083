/*
 * Turns a stored register slot into a ComputedPay, and calls the share computation only when that
 * slot is written.
 */
#include "reports/lists/register_slot_results.h"

#include <array>
#include <numeric>

#include "core/base/numtext.h"

namespace payroll {

ComputedPay RegisterSlotResults::results(std::size_t record_no, const EmployeeRecord& record) {
  const RegisterRecord stored = file_.read(record_no);
  ComputedPay pay;
  pay.items = ResultsVector(stored.item_count());
  if (!stored.is_slot_written(slot_)) return pay;
  pay.items = stored.slot_amounts(slot_);
  // Must come before the shares_ call, whose computation may read these hours.
  hours_.set(pay.items[item::overtime_hours]);
  const std::array<double, kEmployerShareCount> shares = shares_->results(record_no, record).employer;
  const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
  // Compared in cents, because a sum of doubles can miss the stored amount by a tiny fraction.
  if (round_cents(sum) == round_cents(pay.items[employer_item_]))
    pay.employer = shares;
  else
    pay.employer[kTeadyEmployer] = pay.items[employer_item_];
  return pay;
}

}  // namespace payroll
