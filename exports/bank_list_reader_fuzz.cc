/*
 * Passes each libFuzzer input to fuzz_bank_list_reader(), which checks the result.
 */
#include "exports/bank_list_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_bank_list_reader({data, size});
  return 0;
}
