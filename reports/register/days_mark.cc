#include "reports/register/days_mark.h"

#include <cmath>

namespace payroll {

namespace {

constexpr double kLargestMark = 255;

}  // namespace

std::uint8_t days_mark(double days) {
  // Not a number or below a half day still posts: the slot must read as written.
  const double whole = std::isnan(days) ? 1 : std::floor(days + 0.5);
  if (whole >= kLargestMark) return static_cast<std::uint8_t>(kLargestMark);
  if (whole < 1) return 1;
  return static_cast<std::uint8_t>(whole);
}

int slot_days(const SlotContents& slot) { return slot.mark; }

}  // namespace payroll
