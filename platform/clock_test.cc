#include "platform/clock.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

// The tests run with TZ=UTC.
TEST(Clock, HostTimesBecomeLocalDateAndTime) {
  // 5 March 2024 09:07:30 UTC
  EXPECT_EQ(local_date_time(1709629650), (DateTime{{5, 3, 2024}, 9, 7, 30}));
  // The last second of a leap day.
  EXPECT_EQ(local_date_time(1709251199), (DateTime{{29, 2, 2024}, 23, 59, 59}));
}

}  // namespace
}  // namespace payroll
