// Fuzz body of the 6-byte real: the first six input bytes decode exactly and encode back to
// the same bytes (a zero exponent byte to six zeros); the next eight, read as a double,
// encode to the nearest 6-byte real or, when too large or not finite, throw RuntimeFault 205.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/base/failure.h"
#include "core/base/fuzz_support.h"
#include "core/base/real6.h"

namespace payroll {

inline void fuzz_real6_decode(const Real6Bytes& stored) {
  const double value = decode_real6(stored);
  fuzz_require(std::isfinite(value), "a stored real decodes finite");
  const Real6Bytes again = encode_real6(value);
  if (stored[0] == 0)
    fuzz_require(again == Real6Bytes{}, "a zero exponent encodes back as six zeros");
  else
    fuzz_require(again == stored, "a stored real encodes back to its own bytes");
}

inline void fuzz_real6_encode(double value) {
  const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
  Real6Bytes stored;
  try {
    stored = encode_real6(value);
  } catch (const RuntimeFault& fault) {
    fuzz_require(fault.code == 205, "a value that does not fit is fault 205");
    fuzz_require(!std::isfinite(value) || std::fabs(value) > largest,
                 "only a value beyond the largest real fails to encode");
    return;
  }
  fuzz_require(std::isfinite(value), "a value that is not finite does not encode");
  const double back = decode_real6(stored);
  if (std::fabs(value) < std::ldexp(1.0, -128)) {
    fuzz_require(stored == Real6Bytes{}, "a value below the smallest real encodes as zeros");
    return;
  }
  // 40 significant bits, rounded to nearest: within half a unit of the 40th bit.
  fuzz_require(std::fabs(back - value) <= std::fabs(value) * std::ldexp(1.0, -40),
               "an encoded value is the nearest 6-byte real");
  fuzz_require(std::signbit(back) == std::signbit(value), "the sign survives encoding");
  fuzz_require(encode_real6(back) == stored, "a decoded real encodes to the same bytes");
}

inline void fuzz_real6(FuzzInput data) {
  std::uint8_t padded[14] = {};
  std::copy_n(data.begin(), std::min(data.size(), sizeof padded), padded);
  Real6Bytes stored;
  std::copy_n(padded, stored.size(), stored.begin());
  fuzz_real6_decode(stored);
  double value;
  std::memcpy(&value, padded + 6, sizeof value);
  fuzz_real6_encode(value);
}

}  // namespace payroll
