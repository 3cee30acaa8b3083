// Replays fixed seed inputs through the fuzz bodies of this layer, so every build checks
// their properties without a fuzzing compiler.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/base/dates_fuzz.h"
#include "core/base/fuzz_support.h"
#include "core/base/real6_fuzz.h"

namespace payroll {
namespace {

std::string shown(const FuzzSeed& seed) {
  std::string s;
  for (auto b : seed) s += std::to_string(b) + " ";
  return s;
}

// Each seed, a vector, converts to the span that the body takes. The expectation is non-fatal, so
// a violation on one seed is reported with its bytes in decimal and the remaining seeds still run.
void replay(void (*body)(FuzzInput), const std::vector<FuzzSeed>& seeds) {
  for (const FuzzSeed& seed : seeds) EXPECT_NO_THROW(body(seed)) << "input: " << shown(seed);
}

// The second list is taken by value, so it stays valid even when the insertion makes the first one
// reallocate.
void append(std::vector<FuzzSeed>& to, std::vector<FuzzSeed> more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A stored real followed by a double to encode.
FuzzSeed real6_seed(double stored, double to_encode) {
  const Real6Bytes r = encode_real6(stored);
  FuzzSeed s(r.size() + sizeof(double));
  std::memcpy(s.data(), r.data(), r.size());
  // The double starts right after the stored bytes, where it need not be aligned, so it is copied
  // as raw bytes in the machine's own order.
  std::memcpy(s.data() + r.size(), &to_encode, sizeof(double));
  return s;
}

TEST(FuzzCorpus, Real6) {
  // This is 2^127 - 2^87, a mantissa of 39 fraction bits, all set, under the exponent 126.
  const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
  std::vector<FuzzSeed> seeds = {
      real6_seed(1234.56, -0.01),
      real6_seed(-largest, largest * (1 + std::ldexp(1.0, -41))),  // rounds down to largest
      real6_seed(std::ldexp(1.0, -128), std::ldexp(1.0, -129)),
      real6_seed(0, std::numeric_limits<double>::quiet_NaN()),
      real6_seed(1, -std::numeric_limits<double>::infinity()),
      real6_seed(1, largest * 2),
      real6_seed(1, std::numeric_limits<double>::denorm_min()),
      {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // zero exponent, mantissa bytes set
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
  };
  append(seeds, fuzz_truncations(real6_seed(-98765.4321, 3.141592653589793)));
  append(seeds, fuzz_random_inputs(200, 14));
  replay(fuzz_real6, seeds);
}

TEST(FuzzCorpus, Dates) {
  const FuzzSeed stored = {15, 0, 4, 0, 0xEA, 0x07, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80};
  std::vector<FuzzSeed> seeds;
  for (std::string_view text : {"15/04/2026", "31/12/99", "1/1/1901", "29/2/32767",
                                "30/12/32768", "99999999999/9/9", "/ /", "7/7"}) {
    // Each seed is the same 12 fixed bytes with a different text behind them, so the text begins
    // at offset 12.
    FuzzSeed s = stored;
    s.insert(s.end(), text.begin(), text.end());
    seeds.push_back(std::move(s));
  }
  // The prefixes are built into a list of their own before anything is appended, so the reference
  // to the front seed is no longer needed when the list grows. The front seed has 12 + 10 bytes
  // and gives 23 prefixes.
  append(seeds, fuzz_truncations(seeds.front()));
  append(seeds, fuzz_random_inputs(200, 40));
  replay(fuzz_dates, seeds);
}

}  // namespace
}  // namespace payroll
