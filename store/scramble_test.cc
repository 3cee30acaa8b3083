/*
 * Proves the byte maps over all 256 values, then checks them against values worked by hand and one
 * round trip of a text.
 */
#include "store/scramble.h"

#include <gtest/gtest.h>

#include <set>

namespace payroll {
namespace {

TEST(ScrambleTest, EveryByteRoundTripsAndTheRangesAreKept) {
  std::set<int> images;
  for (int b = 0; b < 256; ++b) {
    auto u = unscramble_byte(static_cast<std::uint8_t>(b));
    EXPECT_EQ(scramble_byte(u), b) << b;
    // Printable bytes therefore never scramble to a CR, LF or ^Z, which the settings file relies
    // on.
    EXPECT_EQ(b >= 32, u >= 32) << b;
    images.insert(u);
  }
  EXPECT_EQ(images.size(), 256u);  // one to one
}

TEST(ScrambleTest, WorkedValues) {
  // 'A' = 65: 32 + (45 * 33 + 101) mod 224 = 32 + 1586 mod 224 = 32 + 18 = 50.
  EXPECT_EQ(unscramble_byte(65), 50);
  // 32 maps to 32 + 101 = 133; 0 maps to 3.
  EXPECT_EQ(unscramble_byte(32), 133);
  EXPECT_EQ(unscramble_byte(0), 3);
  EXPECT_EQ(unscramble(scramble("\x80\x81 Ver 1.0")), "\x80\x81 Ver 1.0");
}

}  // namespace
}  // namespace payroll
