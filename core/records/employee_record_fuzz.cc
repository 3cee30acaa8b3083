/*
 * Hands each libFuzzer input to the employee record fuzz body.
 */
#include "core/records/employee_record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_employee_record({data, size});
  return 0;
}
