/*
 * Passes each fuzzer input unchanged to fuzz_access_code, which does the checking.
 */
#include "shell/access_code_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_access_code({data, size});
  return 0;
}
