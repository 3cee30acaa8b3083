/*
 * Hands each libFuzzer input, whatever its length, to the round-trip checks.
 */
#include "core/base/real6_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_real6({data, size});
  return 0;
}
