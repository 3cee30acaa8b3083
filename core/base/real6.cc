#include "core/base/real6.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/base/failure.h"

namespace payroll {
namespace {

constexpr int kBias = 129;
constexpr int kMantissaBits = 39;                             // stored, without the leading 1
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;
constexpr int kDroppedBits = 52 - kMantissaBits;              // of a double's 52-bit fraction

std::uint64_t read_mantissa(std::span<const std::uint8_t, 6> b) {
  std::uint64_t m = b[5] & 0x7F;
  for (int i = 4; i >= 1; --i) m = (m << 8) | b[i];
  return m;
}

[[noreturn]] void does_not_fit(double value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  throw RuntimeFault{205, std::string(text, end) + " does not fit a 6-byte real"};
}

}  // namespace

double decode_real6(std::span<const std::uint8_t, 6> bytes) {
  if (bytes[0] == 0) return 0.0;
  // A 40-bit significand and an exponent in -128..126: always an exact normal double.
  double magnitude = std::ldexp(static_cast<double>(kHiddenBit | read_mantissa(bytes)),
                                bytes[0] - kBias - kMantissaBits);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

Real6Bytes encode_real6(double value) {
  if (!std::isfinite(value)) does_not_fit(value);
  Real6Bytes out{};
  // The smallest value the format holds is 2^-128 (exponent byte 1); anything smaller,
  // and both zeros, is written as six zero bytes.
  if (std::fabs(value) < std::ldexp(1.0, 1 - kBias)) return out;

  int exp2 = 0;
  double fraction = std::frexp(std::fabs(value), &exp2);      // value = fraction x 2^exp2
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // exact
  std::uint64_t kept = significand >> kDroppedBits;           // 40 bits with the leading 1
  std::uint64_t rest = significand & ((std::uint64_t{1} << kDroppedBits) - 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
  if (rest > kHalf || (rest == kHalf && (kept & 1))) ++kept;  // to nearest, ties to even
  int exponent = exp2 - 1 + kBias;
  if (kept == kHiddenBit << 1) {                              // rounding carried out
    kept >>= 1;
    ++exponent;
  }
  if (exponent > 255) does_not_fit(value);

  std::uint64_t mantissa = kept - kHiddenBit;
  out[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  if (std::signbit(value)) out[5] |= 0x80;
  return out;
}

}  // namespace payroll
