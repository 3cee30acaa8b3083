#include "core/base/real6.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/base/failure.h"

namespace payroll {
namespace {

std::string hex(const Real6Bytes& b) {
  std::string s;
  char part[4];
  for (auto byte : b) {
    std::snprintf(part, sizeof part, "%02X ", byte);
    s += part;
  }
  return s.substr(0, s.size() - 1);
}

const double kLargest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
const double kSmallest = std::ldexp(1.0, -128);

// The rounding the format must show, computed another way: scale to units of the last
// stored bit (exact, a power of two) and let the FPU round to nearest even.
double round_to_39_bits(double x) {
  double ulp = std::ldexp(1.0, std::ilogb(x) - 39);
  return std::nearbyint(x / ulp) * ulp;
}

std::string fault_text(double value) {
  try {
    encode_real6(value);
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.code, 205);
    return f.detail;
  }
  return "no fault";
}

// The encoder as it was first written, on frexp and ldexp, kept as the reference the
// encoder on the double's bits must match byte for byte (faults included).
std::optional<Real6Bytes> reference_encode(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  Real6Bytes out{};
  if (std::fabs(value) < std::ldexp(1.0, 1 - 129)) return out;
  int exp2 = 0;
  double fraction = std::frexp(std::fabs(value), &exp2);
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  std::uint64_t kept = significand >> 13;
  std::uint64_t rest = significand & ((std::uint64_t{1} << 13) - 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 12;
  if (rest > kHalf || (rest == kHalf && (kept & 1))) ++kept;
  int exponent = exp2 - 1 + 129;
  if (kept == std::uint64_t{1} << 40) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent > 255) return std::nullopt;
  std::uint64_t mantissa = kept - (std::uint64_t{1} << 39);
  out[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  if (std::signbit(value)) out[5] |= 0x80;
  return out;
}

std::optional<Real6Bytes> encode_or_fault(double value) {
  try {
    return encode_real6(value);
  } catch (const RuntimeFault&) {
    return std::nullopt;
  }
}

TEST(Real6, KnownEncodingsWorkedByHand) {
  struct Case {
    double value;
    const char* bytes;
  } cases[] = {
      {1.0, "81 00 00 00 00 00"},
      {-2.5, "82 00 00 00 00 A0"},         // -1.25 x 2^1
      {0.1, "7D CD CC CC CC 4C"},          // 1.6 x 2^-4, 1001 repeating, rounded up
      {1234.56, "8B 1F 85 EB 51 1A"},      // 1.205625 x 2^10
      {0.5, "80 00 00 00 00 00"},
      {-1.0, "81 00 00 00 00 80"},
      {kLargest, "FF FF FF FF FF 7F"},
      {kSmallest, "01 00 00 00 00 00"},
      {0.0, "00 00 00 00 00 00"},
      {-0.0, "00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex(encode_real6(c.value)), c.bytes) << c.value;
  }
  EXPECT_EQ(decode_real6(Real6Bytes{0x8B, 0x1F, 0x85, 0xEB, 0x51, 0x1A}),
            1024.0 + std::ldexp(double{0x1A51EB851F}, 10 - 39));
  EXPECT_EQ(decode_real6(Real6Bytes{0x82, 0, 0, 0, 0, 0xA0}), -2.5);
}

TEST(Real6, RoundsToNearestWithTiesToEven) {
  const double half_ulp = std::ldexp(1.0, -40);  // half the last stored bit at 1.0
  struct Case {
    double value;
    const char* bytes;
  } cases[] = {
      {1.0 + half_ulp, "81 00 00 00 00 00"},                          // tie, even stays
      {1.0 + 3 * half_ulp, "81 02 00 00 00 00"},                      // tie, odd goes up
      {1.0 + half_ulp + std::ldexp(1.0, -52), "81 01 00 00 00 00"},   // just above half
      {1.0 + 3 * half_ulp - std::ldexp(1.0, -52), "81 01 00 00 00 00"},  // just below
      {2.0 - half_ulp, "82 00 00 00 00 00"},                          // carry into exponent
      {-(2.0 - half_ulp), "82 00 00 00 00 80"},
      {std::ldexp(2.0 - half_ulp - std::ldexp(1.0, -52), 126), "FF FF FF FF FF 7F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex(encode_real6(c.value)), c.bytes) << std::hexfloat << c.value;
  }
}

TEST(Real6, BelowTheSmallestValueIsZero) {
  for (double v : {std::nextafter(kSmallest, 0.0), -std::nextafter(kSmallest, 0.0),
                   std::ldexp(1.0, -129), std::numeric_limits<double>::denorm_min(),
                   -std::numeric_limits<double>::min()}) {
    EXPECT_EQ(hex(encode_real6(v)), "00 00 00 00 00 00") << std::hexfloat << v;
  }
  EXPECT_EQ(hex(encode_real6(-kSmallest)), "01 00 00 00 00 80");
}

TEST(Real6, TooLargeOrNotFiniteIsAFault) {
  EXPECT_EQ(fault_text(std::ldexp(1.0, 127)), "1.7014118346046923e+38 does not fit a 6-byte real");
  EXPECT_EQ(fault_text(-1e39), "-1e+39 does not fit a 6-byte real");
  // Halfway between the largest value and 2^127 rounds to even, which is 2^127.
  EXPECT_THAT(fault_text(std::ldexp(2.0 - std::ldexp(1.0, -40), 126)),
              testing::MatchesRegex("1\\.70141183460[0-9]*e\\+38 does not fit a 6-byte real"));
  EXPECT_EQ(fault_text(std::numeric_limits<double>::infinity()), "inf does not fit a 6-byte real");
  EXPECT_EQ(fault_text(std::nan("")), "nan does not fit a 6-byte real");
}

TEST(Real6, ExponentByteZeroDecodesAsZero) {
  EXPECT_EQ(decode_real6(Real6Bytes{0, 0xFF, 0x12, 0, 0x34, 0xFF}), 0.0);
  EXPECT_FALSE(std::signbit(decode_real6(Real6Bytes{0, 0, 0, 0, 0, 0x80})));
}

TEST(Real6, EveryExponentDecodesExactlyAndReencodesToTheSameBytes) {
  const std::uint64_t mantissas[] = {0, 1, 0x5555555555, 0x4000000000, 0x7FFFFFFFFF};
  for (int e = 1; e <= 255; ++e) {
    for (std::uint64_t m : mantissas) {
      for (int sign : {0, 1}) {
        Real6Bytes b{static_cast<std::uint8_t>(e)};
        for (int i = 1; i <= 5; ++i) b[i] = static_cast<std::uint8_t>(m >> (8 * (i - 1)));
        if (sign) b[5] |= 0x80;
        double expected = std::pow(2.0, e - 129) * (1.0 + static_cast<double>(m) / 549755813888.0);
        if (sign) expected = -expected;
        EXPECT_EQ(decode_real6(b), expected) << hex(b);
        EXPECT_EQ(hex(encode_real6(decode_real6(b))), hex(b));
      }
    }
  }
}

// Random patterns: decoding never fails, and an unchanged field is written back unchanged.
TEST(Real6, RandomPatternsSurviveDecodeAndEncode) {
  std::mt19937_64 random(20261222);
  for (int n = 0; n < 200000; ++n) {
    std::uint64_t r = random();
    Real6Bytes b;
    for (int i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(r >> (8 * i));
    double v = decode_real6(b);
    ASSERT_TRUE(std::isfinite(v)) << hex(b);
    if (b[0] == 0) {
      ASSERT_EQ(v, 0.0) << hex(b);
    } else {
      ASSERT_GE(std::fabs(v), kSmallest) << hex(b);
      ASSERT_LE(std::fabs(v), kLargest) << hex(b);
      ASSERT_EQ(hex(encode_real6(v)), hex(b));
    }
  }
}

// Random doubles of every magnitude around the format's range: what comes back is the value
// rounded to 39 stored bits, zero below the range, a fault above it.
TEST(Real6, RandomDoublesComeBackRoundedTo39Bits) {
  std::mt19937_64 random(737);
  std::uniform_int_distribution<int> exponent(-135, 130);
  for (int n = 0; n < 200000; ++n) {
    double x = std::ldexp(static_cast<double>(random() >> 11), exponent(random) - 53);
    if (random() & 1) x = -x;
    if (x == 0.0 || std::fabs(x) < kSmallest) {
      ASSERT_EQ(hex(encode_real6(x)), "00 00 00 00 00 00") << std::hexfloat << x;
      continue;
    }
    double rounded = round_to_39_bits(x);
    if (std::fabs(rounded) > kLargest) {
      ASSERT_THROW(encode_real6(x), RuntimeFault) << std::hexfloat << x;
      continue;
    }
    ASSERT_EQ(decode_real6(encode_real6(x)), rounded) << std::hexfloat << x;
  }
}

// Every kind of double against the reference encoder: any 64-bit pattern (NaNs, infinities,
// subnormals, both zeros), the format's edges and their neighbours, and amounts in cents.
TEST(Real6, EncodesAsTheReferenceEncoder) {
  auto expect_same = [](double x) {
    const auto mine = encode_or_fault(x);
    const auto reference = reference_encode(x);
    ASSERT_EQ(mine.has_value(), reference.has_value()) << std::hexfloat << x;
    if (mine) {
      ASSERT_TRUE(*mine == *reference) << hex(*mine) << " against " << hex(*reference) << " for "
                                       << std::hexfloat << x;
    }
  };
  const double edges[] = {0.0, kSmallest, kLargest, std::ldexp(1.0, 127), std::ldexp(1.0, -129),
                          1.0, 2.0 - std::ldexp(1.0, -40), std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(), std::nan("")};
  for (double e : edges) {
    for (double x : {e, std::nextafter(e, 0.0), std::nextafter(e, HUGE_VAL)}) {
      expect_same(x);
      expect_same(-x);
    }
  }
  std::mt19937_64 random(6);
  for (int n = 0; n < 300000; ++n) {
    expect_same(std::bit_cast<double>(random()));
    expect_same(static_cast<double>(static_cast<std::int64_t>(random() % 20000000000)) / 100);
  }
}

}  // namespace
}  // namespace payroll
