/*
 * Hands each libFuzzer input to fuzz_settings, which makes the checks.
 */
#include "shell/settings_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_settings({data, size});
  return 0;
}
