/*
 * Gives the host's time in two forms: calendar fields in local time, and a millisecond count from
 * the steady clock.
 */
#include "platform/clock.h"

#include <chrono>

namespace payroll {

DateTime local_date_time(std::time_t t) {
  std::tm parts{};
  localtime_r(&t, &parts);
  DateTime result;
  // tm_mon counts from 0 and tm_year from 1900, so March 2024 arrives as 2 and 124.
  result.date = Date{static_cast<std::int16_t>(parts.tm_mday), static_cast<std::int16_t>(parts.tm_mon + 1),
                     static_cast<std::int16_t>(parts.tm_year + 1900)};
  result.hour = parts.tm_hour;
  result.minute = parts.tm_min;
  result.second = parts.tm_sec;
  return result;
}

DateTime SystemClock::now() const { return local_date_time(std::time(nullptr)); }

const Clock& system_clock() {
  // Built on the first call, then shared.
  static const SystemClock clock;
  return clock;
}

std::int64_t SystemClock::milliseconds() const {
  using namespace std::chrono;
  return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace payroll
