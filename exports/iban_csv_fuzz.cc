/*
 * Passes each libFuzzer input to the iban.csv fuzz body.
 */
#include "exports/iban_csv_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  payroll::fuzz_iban_csv({data, size});
  return 0;
}
