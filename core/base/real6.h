// The 6-byte real of the office's files (the Turbo Pascal `Real`): byte 0 the exponent
// biased by 129 (0 means the value 0), bytes 1..5 the mantissa little-endian without its
// leading 1, the sign in the top bit of byte 5.
//
//   offset  width  field
//   0       1      exponent e (value = 0 when e = 0)
//   1       4      mantissa bits 1..32 (least significant first)
//   5       1      bit 7 sign, bits 0..6 mantissa bits 33..39 (most significant)
//
// value = (-1)^sign x 2^(e - 129) x (1 + mantissa / 2^39)
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace payroll {

using Real6Bytes = std::array<std::uint8_t, 6>;

/// Exact decode; an exponent byte of 0 decodes as 0 whatever the other bytes hold. Inline,
/// and built as the double's bits: every record field read goes through it.
inline double decode_real6(std::span<const std::uint8_t, 6> bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t mantissa = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  // A 40-bit significand and an exponent in -128..126: always an exact normal double, of
  // biased exponent e - 129 + 1023 and the 39 stored bits on top of its 52-bit fraction.
  const std::uint64_t sign = static_cast<std::uint64_t>(bytes[5] & 0x80) << 56;
  const std::uint64_t exponent = static_cast<std::uint64_t>(bytes[0] + 1023 - 129) << 52;
  return std::bit_cast<double>(sign | exponent | (mantissa << (52 - 39)));
}

/// Encode rounded to nearest (ties to even) from the double's 52 fraction bits to 39, a carry
/// moving into the exponent, worked on the double's bits. Magnitudes below 2^-128 (before rounding) and -0 encode as six
/// zero bytes. A value too large for the format after rounding (above (2 - 2^-39) x 2^126),
/// or not finite, throws RuntimeFault{205, "<value> does not fit a 6-byte real"}.
Real6Bytes encode_real6(double value);

}  // namespace payroll
