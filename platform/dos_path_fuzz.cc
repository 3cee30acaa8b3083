/*
 * Passes each libFuzzer input to the mapper's checks, returning zero.
 */
#include "platform/dos_path_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_dos_path({data, size});
  return 0;
}
