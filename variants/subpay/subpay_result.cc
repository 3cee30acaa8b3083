/*
 * Copies the fixed item array, index for index, into a vector of equal length.
 */
#include "variants/subpay/subpay_result.h"

namespace payroll {

ResultsVector SubpayResult::results_vector() const {
  ResultsVector v(kSubpayItemCount);
  for (int item = 0; item < kSubpayItemCount; ++item) v[item] = items[item];
  return v;
}

}  // namespace payroll
