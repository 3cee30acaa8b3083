// The totals and the net of one employee: item 41 (deductions), item 42 (net), the net
// brought to a multiple of a rounding unit, and the two half-month instalments.
// Nothing here fails.
#pragma once

#include "core/calc/pay_result.h"

namespace payroll {

/// Item 41 = sum of items 15 to 40; item 42 = item 14 − item 41.
void totals(Items& items);

/// Brings item 42 to a multiple of `unit` (whole euro) by adjusting item 15, then
/// recomputes items 41 and 42. The remainder r of the net modulo the unit (its sign
/// follows the net) goes onto the tax when below half the unit; otherwise the net goes up,
/// unless that would leave item 15 negative, in which case it goes down after all.
void round_net(double unit, Items& items);

/// Items 43 and 44: the first half-month is half the net, rounded (the whole net for basic
/// pay only); the second is the rest.
void fortnights(bool basic_pay_only, Items& items);

}  // namespace payroll
