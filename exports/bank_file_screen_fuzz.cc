/*
 * Passes each libFuzzer input whole to the bank file screen's fuzz body.
 */
#include "exports/bank_file_screen_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_bank_file_screen({data, size});
  return 0;
}
