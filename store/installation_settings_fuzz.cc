/*
 * Hands each fuzzer input unchanged to the settings round-trip check.
 */
#include "store/installation_settings_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_installation_settings({data, size});
  return 0;
}
