/*
 * Spot-checks one or more bytes from each branch of the glyph lookup.
 */
#include "platform/screen_glyph.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(ScreenGlyph, TextFramesAndPcSymbols) {
  EXPECT_EQ(screen_glyph('A'), U'A');
  // The expected letter is the Greek capital alpha, not the Latin A of the line above.
  EXPECT_EQ(screen_glyph(0x80), U'Α');
  EXPECT_EQ(screen_glyph(0xC9), U'╔');
  EXPECT_EQ(screen_glyph(0xCD), U'═');
  EXPECT_EQ(screen_glyph(17), U'◄');
  EXPECT_EQ(screen_glyph(24), U'↑');
  EXPECT_EQ(screen_glyph(25), U'↓');
  EXPECT_EQ(screen_glyph(0), U' ');
  EXPECT_EQ(screen_glyph(7), U'•');
  EXPECT_EQ(screen_glyph(127), U'⌂');
  EXPECT_EQ(screen_glyph(255), U' ');
}

}  // namespace
}  // namespace payroll
