/*
 * Checks that results_vector keeps the item count and every item's index.
 */
#include "core/calc/pay_result.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(PayResultTest, ResultsVectorCarriesEveryItem) {
  PayResult pay;
  // Each item gets a different value, so a swapped index shows.
  for (int i = 0; i < kPermpayItemCount; ++i) pay.items[i] = i + 0.25;
  const ResultsVector v = pay.results_vector();
  ASSERT_EQ(v.item_count(), kPermpayItemCount);
  for (int i = 0; i < kPermpayItemCount; ++i) EXPECT_EQ(v[i], i + 0.25) << i;
}

}  // namespace
}  // namespace payroll
