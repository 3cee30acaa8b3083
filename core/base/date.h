// A date as the office's files hold it: three signed 16-bit numbers, day, month, year.
// Counting follows 30/360 (every month 30 days, day 31 read as 30); see dates.h.
#pragma once

#include <cstdint>

namespace payroll {

struct Date {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

}  // namespace payroll
