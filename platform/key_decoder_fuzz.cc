/*
 * Passes each libFuzzer input to the key decoder's fuzz body.
 */
#include "platform/key_decoder_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_key_decoder({data, size});
  return 0;
}
