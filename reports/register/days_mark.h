// The slot mark of subpay's replace postings: the days of service the run paid (the month's
// days, a bonus's days, the compensation days of the leave compensation), so that a slot
// read back tells its days. Rounded half up to a whole number, 255 above 255, and at least
// 1, since a mark of 0 would make the posted slot read as empty. Nothing fails.
#pragma once

#include <cstdint>

#include "reports/register/register_posting.h"

namespace payroll {

/// The mark for a replace posting of `days` days of service.
std::uint8_t days_mark(double days);

/// The days of service of a slot that subpay's replace posting wrote: its mark.
int slot_days(const SlotContents& slot);

}  // namespace payroll
