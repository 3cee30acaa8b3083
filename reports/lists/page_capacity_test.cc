#include "reports/lists/page_capacity.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(PageCapacity, CountsDownUntilTheLastPageIsFullOrHoldsEleven) {
  const struct { int counted, configured, capacity; } cases[] = {
      {23, 20, 12},  // the last page gets 11
      {15, 14, 5},   // 15 mod 5 = 0
      {20, 14, 10},
      {28, 14, 14},
      {25, 14, 14},  // 25 mod 14 = 11 already
      {14, 14, 14}, {1, 14, 14}, {0, 14, 14},  // not longer than a page
      {17, 3, 1},    // down to one a page: 17 mod 1 = 0
      {5, 0, 1},     // a configured value below 1 is 1
  };
  for (const auto& c : cases)
    EXPECT_EQ(page_capacity_all(c.counted, c.configured), c.capacity)
        << c.counted << " employees, " << c.configured << " a page";
}

}  // namespace
}  // namespace payroll
