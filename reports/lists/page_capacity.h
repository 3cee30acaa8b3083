// How many employees go on a page of a payroll list, so that the last page is not left with
// a handful of them. Pure; cannot fail.
#pragma once

namespace payroll {

/// "Ολων" over `counted` employees (every record whose list_order is not 0, zero gross
/// included) with `configured` employees a page: n counts down from the configured value
/// while counted mod n is between 1 and 10, so the last page is full or gets 11 or more.
/// A list not longer than the configured value keeps it. A configured value below 1 is 1.
int page_capacity_all(int counted, int configured);

/// "Ορισμένων": the employees are picked one by one, so the count is not known beforehand.
inline constexpr int kPickedPageCapacity = 11;

}  // namespace payroll
