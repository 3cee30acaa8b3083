// Today's date, the time of day and a running count of milliseconds, behind an interface so
// that tests can fix them.
#pragma once

#include <cstdint>
#include <ctime>

#include "core/base/date.h"

namespace payroll {

struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// A host time as local date and time (the TZ of the process).
DateTime local_date_time(std::time_t t);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  /// Milliseconds from some fixed start, never going back (for pacing screen updates).
  virtual std::int64_t milliseconds() const = 0;
  Date today() const { return now().date; }
};

/// The host's clock, in local time.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
  std::int64_t milliseconds() const override;
};

/// The one host clock of a program.
const Clock& system_clock();

/// A clock standing still at a set moment, for tests and batch runs with a fixed date.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime moment) : moment_(moment) {}
  explicit FixedClock(Date day) : moment_{day} {}
  DateTime now() const override { return moment_; }
  std::int64_t milliseconds() const override { return milliseconds_; }
  void set(DateTime moment) { moment_ = moment; }
  /// Moves the millisecond count on; the date and time stay.
  void advance(std::int64_t milliseconds) { milliseconds_ += milliseconds; }

 private:
  DateTime moment_;
  std::int64_t milliseconds_ = 0;
};

}  // namespace payroll
