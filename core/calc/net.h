// The totals and the net of one employee: item 41 (deductions), item 42 (net), the net
// brought to a multiple of a rounding unit, and the two half-month instalments.
// Nothing here fails.
#pragma once

#include "core/calc/pay_result.h"

namespace payroll {

/// Item 11 = sum of items 0 to 10; item 14 = items 11 + 12 + 13.
void earnings_totals(Items& items);
/// Item 14 = items 11 + 12 + 13.
void gross_total(Items& items);

/// Item 41 = sum of items 15 to 40; item 42 = item 14 − item 41.
void totals(Items& items);

/// The tax that brings `net` to a multiple of `unit` (whole euro): the remainder r of the
/// net modulo the unit (its sign follows the net) goes onto the tax when below half the
/// unit; otherwise the net goes up, unless that would leave the tax negative, in which
/// case it goes down after all. Rounded to cents.
double net_rounding_tax(double net, double tax, double unit);

/// Brings item 42 to a multiple of `unit` by adjusting item 15 (net_rounding_tax), then
/// recomputes items 41 and 42.
void round_net(double unit, Items& items);

/// The first half-month instalment of `net`: half of it, rounded (the whole net for basic
/// pay only); the second is the rest.
double first_fortnight(double net, bool basic_pay_only);

/// Items 43 and 44 of permpay from item 42 (first_fortnight and the rest).
void fortnights(bool basic_pay_only, Items& items);

}  // namespace payroll
