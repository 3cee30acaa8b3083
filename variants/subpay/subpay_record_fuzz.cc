/*
 * Gives libFuzzer its entry point and passes each input to fuzz_subpay_record.
 */
#include "variants/subpay/subpay_record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_subpay_record({data, size});
  return 0;
}
