/*
 * Counts days of service by clipping a period to the appointment and release dates. The month and
 * bonus functions choose the period and hand it to service_days_within; the compensation default
 * measures from the appointment itself.
 */
#include "variants/subpay/service_days.h"

#include <algorithm>
#include <cmath>

#include "core/base/dates.h"
#include "core/calc/dated_rules.h"

namespace payroll {

bool date_set(Date d) { return d.day != 0 || d.month != 0 || d.year != 0; }

int service_days_within(Date appointment, Date release, Date from, Date to) {
  // days() counts both ends, so equal dates give 1 and a result above 1 means strictly later: for
  // an appointment on 15/9, days(15/9, 1/9) = 15 moves the start.
  if (date_set(appointment) && days(appointment, from) > 1) from = appointment;
  if (date_set(release) && days(to, release) > 1) to = release;
  // Crossed bounds count zero or less: from 20/3 to 10/3 is −9, returned as 0.
  return std::max(0, static_cast<int>(days(to, from)));
}

int service_days(Date appointment, Date release, int month, int year) {
  return service_days_within(appointment, release, on(1, month, year), on(30, month, year));
}

int bonus_service_days(Date appointment, Date release, BonusKind kind, int year) {
  switch (kind) {
    case BonusKind::easter:
      return service_days_within(appointment, release, on(16, 12, year - 1), on(15, 4, year));
    case BonusKind::christmas:
      return service_days_within(appointment, release, on(16, 4, year), on(15, 12, year));
    case BonusKind::leave:
      break;
  }
  return service_days_within(appointment, release, on(2, 7, year - 1), on(1, 7, year));
}

double compensation_default_days(Date appointment, Date release, Date reference,
                                 double leave_days_per_30) {
  if (!date_set(appointment)) return 0;
  const Date end = date_set(release) && days(reference, release) > 1 ? release : reference;
  const int served = std::max(0, static_cast<int>(days(end, appointment)));
  return std::round(leave_days_per_30 * served / 30 * 10) / 10;
}

}  // namespace payroll
