#include "platform/cell_style.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(CellStyle, ColourSchemeAttributes) {
  struct Case {
    std::uint8_t attr;
    ColourDepth depth;
    CellStyle style;
  };
  const Case cases[] = {
      // normal 0x1B light cyan on blue
      {0x1B, ColourDepth::sixteen, {14, 4, false, false, false, false}},
      {0x1B, ColourDepth::eight, {6, 4, true, false, false, false}},
      // highlight 0x30 black on cyan
      {0x30, ColourDepth::sixteen, {0, 6, false, false, false, false}},
      // title 0x1E yellow (bright brown) on blue
      {0x1E, ColourDepth::sixteen, {11, 4, false, false, false, false}},
      // alert 0xCF blinking white on red
      {0xCF, ColourDepth::sixteen, {15, 1, false, true, false, false}},
      {0xCF, ColourDepth::eight, {7, 1, true, true, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cell_style(c.attr, c.depth), c.style) << "attribute " << int(c.attr);
}

TEST(CellStyle, MonochromeSchemeAttributes) {
  struct Case {
    std::uint8_t attr;
    CellStyle style;
  };
  const Case cases[] = {
      {0x07, {0, 0, false, false, false, false}},  // normal
      {0x70, {0, 0, false, false, true, false}},   // highlight: reverse
      {0x0F, {0, 0, true, false, false, false}},   // title: bright
      {0x01, {0, 0, false, false, false, true}},   // form heading: underlined
      {0xCF, {0, 0, true, true, false, false}},    // alert: bright and blinking
  };
  for (const Case& c : cases)
    EXPECT_EQ(cell_style(c.attr, ColourDepth::none), c.style) << "attribute " << int(c.attr);
}

}  // namespace
}  // namespace payroll
