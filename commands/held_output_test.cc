#include "commands/held_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace payroll {
namespace {

TEST(HeldOutput, WhatIsHeldGoesOnWholeAndInOrder) {
  HeldOutput held;
  std::string want;
  char letter = 'a';
  // Pieces that end short of a block, fill it exactly, straddle two and span several.
  for (const std::size_t size : {std::size_t{10}, HeldOutput::kBlockSize - 10, std::size_t{7},
                                 HeldOutput::kBlockSize, 3 * HeldOutput::kBlockSize + 5}) {
    const std::string piece(size, letter++);
    held.write(piece);
    want += piece;
  }
  std::ostringstream out;
  held.write_to(out);
  EXPECT_EQ(out.str(), want);
}

}  // namespace
}  // namespace payroll
