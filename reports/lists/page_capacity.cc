/*
 * Shrinks the page size step by step; n = 1 ends the loop, as counted % 1 is 0.
 */
#include "reports/lists/page_capacity.h"

namespace payroll {

int page_capacity_all(int counted, int configured) {
  int n = configured < 1 ? 1 : configured;
  if (counted <= n) return n;
  while (counted % n >= 1 && counted % n <= 10) --n;
  return n;
}

}  // namespace payroll
