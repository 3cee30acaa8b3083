#include "core/base/real6.h"

#include <bit>
#include <charconv>
#include <string>

#include "core/base/failure.h"

namespace payroll {
namespace {

constexpr int kBias = 129;
constexpr int kMantissaBits = 39;                             // stored, without the leading 1
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;
constexpr int kDoubleBias = 1023;
constexpr int kFractionBits = 52;                             // of a double
constexpr std::uint64_t kDoubleHiddenBit = std::uint64_t{1} << kFractionBits;
constexpr int kDroppedBits = kFractionBits - kMantissaBits;

[[noreturn]] void does_not_fit(double value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  throw RuntimeFault{205, std::string(text, end) + " does not fit a 6-byte real"};
}

}  // namespace

Real6Bytes encode_real6(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> kFractionBits) & 0x7FF);
  if (biased == 0x7FF) does_not_fit(value);                   // infinity or NaN
  Real6Bytes out{};
  // The smallest value the format holds is 2^-128 (exponent byte 1); anything smaller,
  // subnormals and both zeros included, is written as six zero bytes.
  if (biased - kDoubleBias < 1 - kBias) return out;

  const std::uint64_t significand = kDoubleHiddenBit | (bits & (kDoubleHiddenBit - 1));
  std::uint64_t kept = significand >> kDroppedBits;           // 40 bits with the leading 1
  const std::uint64_t rest = significand & ((std::uint64_t{1} << kDroppedBits) - 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
  if (rest > kHalf || (rest == kHalf && (kept & 1))) ++kept;  // to nearest, ties to even
  int exponent = biased - kDoubleBias + kBias;
  if (kept == kHiddenBit << 1) {                              // rounding carried out
    kept >>= 1;
    ++exponent;
  }
  if (exponent > 255) does_not_fit(value);

  const std::uint64_t mantissa = kept - kHiddenBit;
  out[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  if (bits >> 63) out[5] |= 0x80;
  return out;
}

}  // namespace payroll
