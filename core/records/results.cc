/*
 * Bounds the item count at construction and reports bad counts or indexes as RuntimeFault 201.
 */
#include "core/records/results.h"

#include <string>

#include "core/base/failure.h"

namespace payroll {

ResultsVector::ResultsVector(int item_count) : count_(item_count) {
  if (item_count < 1 || item_count > kMaxItems)
    throw RuntimeFault{201, "results vector of " + std::to_string(item_count) + " items"};
}

void ResultsVector::item_out_of_range(int item, int count) {
  throw RuntimeFault{201, "pay item " + std::to_string(item) + " outside 0.." + std::to_string(count - 1)};
}

// Clears the places beyond count_ too, since equality compares the whole array.
void ResultsVector::clear() { amounts_.fill(0.0); }

}  // namespace payroll
