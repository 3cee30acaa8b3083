/*
 * Hands the fuzzer's raw bytes to fuzz_branch(), which checks the result.
 */
#include "core/calc/branch_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_branch({data, size});
  return 0;
}
