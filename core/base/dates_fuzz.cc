/*
 * Hands each libFuzzer input to the shared fuzz body unchanged.
 */
#include "core/base/dates_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_dates({data, size});
  return 0;
}
