/*
 * Passes each libFuzzer input to the shared fuzz body.
 */
#include "reports/service_files_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_service_files({data, size});
  return 0;
}
