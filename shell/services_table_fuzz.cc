/*
 * Hands each libFuzzer input to fuzz_services_table, which makes the checks.
 */
#include "shell/services_table_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_services_table({data, size});
  return 0;
}
