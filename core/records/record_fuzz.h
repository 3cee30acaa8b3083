// What the fuzz bodies of the fixed-size records share. A record built from any bytes keeps
// them (other sizes are refused with std::invalid_argument); every field then reads without
// fault, and writing every field back with the value it reads is a fixed point: the record
// it gives writes back unchanged, byte for byte. `rewrite` sets every field from its getter.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "core/base/fuzz_support.h"

namespace payroll {

template <typename Record, typename Rewrite>
void fuzz_fixed_record(FuzzInput data, Rewrite rewrite) {
  try {
    const Record exact(data);
    fuzz_require(data.size() == Record::kSize, "a record of the wrong size is refused");
    fuzz_require(std::ranges::equal(exact.bytes(), data), "a record keeps the bytes it was read from");
  } catch (const std::invalid_argument&) {
    fuzz_require(data.size() != Record::kSize, "a record of the right size is taken");
  }

  std::uint8_t bytes[Record::kSize] = {};
  std::copy_n(data.begin(), std::min(data.size(), Record::kSize), bytes);
  Record once{FuzzInput(bytes)};
  rewrite(once);
  Record twice = once;
  rewrite(twice);
  fuzz_require(twice == once, "a record written back unchanged keeps its bytes");
}

}  // namespace payroll
