// The days of service a substitute is paid, from the record's appointment and release
// dates, on the 30/360 calendar (day 31 counts as 30, two-digit years completed), and the
// share of a full timetable that the weekly hours pay. A date of all zeros is not set and
// leaves its side of the service open. Pure; nothing fails.
#pragma once

#include "core/base/date.h"
#include "core/calc/bonuses.h"

namespace payroll {

/// True unless the date is all zeros (never entered).
bool date_set(Date d);

/// The inclusive overlap of [from, to] with [appointment, release]; 0 when they do not meet.
int service_days_within(Date appointment, Date release, Date from, Date to);

/// The regular month `month`/`year`: its 1st to its 30th (February too).
int service_days(Date appointment, Date release, int month, int year);

/// The days of service in the bonus's period of `year`, as long as its divisor and ending on
/// its reference date: Easter 16/12 – 15/4 (120), Christmas 16/4 – 15/12 (240), the leave
/// allowance 2/7 – 1/7 (360).
int bonus_service_days(Date appointment, Date release, BonusKind kind, int year);

/// The leave compensation's default days: `leave_days_per_30` × the days of service from
/// the appointment to the release (or to `reference` when that is earlier or no release is
/// set) ÷ 30, to one decimal; 0 without an appointment date.
double compensation_default_days(Date appointment, Date release, Date reference,
                                 double leave_days_per_30);

/// The weekly hours against the full timetable. 0 hours (a new record's) is a full
/// timetable, and hours at or above it pay in full too: extra hours are overtime, not salary.
struct Timetable {
  double working_hours = 0;
  double full_hours = 24;

  bool reduced() const { return working_hours > 0 && working_hours < full_hours; }
  /// The share of a full timetable that is paid: working_hours ÷ full_hours, or 1.
  double factor() const { return reduced() ? working_hours / full_hours : 1; }
  /// `amount` for the hours: × working_hours ÷ full_hours when reduced (not rounded).
  double paid(double amount) const {
    return reduced() ? amount * working_hours / full_hours : amount;
  }
};

}  // namespace payroll
