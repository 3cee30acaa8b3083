// Pay rules that change on given dates. A rule "from D" holds when D lies strictly before
// the pay reference date (30/360 calendar), so a rule from 1/M already applies to month M;
// "before D" is the exact complement. Lists of dated values are walked in their order and
// the last one that holds wins.
#pragma once

#include <span>

#include "core/base/date.h"

namespace payroll {

constexpr Date on(int day, int month, int year) {
  return Date{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
              static_cast<std::int16_t>(year)};
}

/// Day number on the 30/360 calendar (day 31 counts as 30). Rule dates and reference dates
/// carry four-digit years, so no year completion is needed; it orders dates as days() does.
constexpr std::int32_t day_number(Date d) {
  return d.year * 360 + d.month * 30 + (d.day > 30 ? 30 : d.day);
}

/// True when the rule dated `from` holds on the pay reference date. Inline: the monthly
/// computation tests some fifty dated rules per employee.
constexpr bool holds_from(Date from, Date reference) {
  return day_number(from) < day_number(reference);
}

struct DatedAmount {
  Date from;
  double amount;
};

/// The amount of the last entry of `table` that holds; `before_all` when none does.
double dated_amount(std::span<const DatedAmount> table, double before_all, Date reference);

}  // namespace payroll
