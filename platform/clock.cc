#include "platform/clock.h"

namespace payroll {

DateTime local_date_time(std::time_t t) {
  std::tm parts{};
  localtime_r(&t, &parts);
  DateTime result;
  result.date = Date{static_cast<std::int16_t>(parts.tm_mday), static_cast<std::int16_t>(parts.tm_mon + 1),
                     static_cast<std::int16_t>(parts.tm_year + 1900)};
  result.hour = parts.tm_hour;
  result.minute = parts.tm_min;
  result.second = parts.tm_sec;
  return result;
}

DateTime SystemClock::now() const { return local_date_time(std::time(nullptr)); }

}  // namespace payroll
