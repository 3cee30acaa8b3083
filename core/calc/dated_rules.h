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

/// True when the rule dated `from` holds on the pay reference date.
bool holds_from(Date from, Date reference);

struct DatedAmount {
  Date from;
  double amount;
};

/// The amount of the last entry of `table` that holds; `before_all` when none does.
double dated_amount(std::span<const DatedAmount> table, double before_all, Date reference);

}  // namespace payroll
