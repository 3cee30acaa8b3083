/*
 * Copies the pay items, index for index, into a separate ResultsVector.
 */
#include "core/calc/pay_result.h"

namespace payroll {

ResultsVector PayResult::results_vector() const {
  ResultsVector v(kPermpayItemCount);
  for (int item = 0; item < kPermpayItemCount; ++item) v[item] = items[item];
  return v;
}

}  // namespace payroll
