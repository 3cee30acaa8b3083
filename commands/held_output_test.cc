/*
 * Checks that pieces written one after another can be written on in another order, unchanged
 * across block borders.
 */
#include "commands/held_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace payroll {
namespace {

TEST(HeldOutput, PiecesGoOnInTheOrderAskedWholeAcrossBlocks) {
  HeldOutput held;
  struct Piece {
    std::size_t offset;
    std::string bytes;
  };
  std::vector<Piece> pieces;
  char letter = 'a';
  // Pieces that end short of a block, fill it exactly, straddle two and span several.
  for (const std::size_t size : {std::size_t{10}, HeldOutput::kBlockSize - 10, std::size_t{7},
                                 HeldOutput::kBlockSize, 3 * HeldOutput::kBlockSize + 5}) {
    // The offset is taken before the write, when size() is where the piece will begin.
    pieces.push_back({held.size(), std::string(size, letter++)});
    held.write(pieces.back().bytes);
  }
  // 10 and kBlockSize - 10 fill one block; 7, one block, and three blocks and 5 add the rest.
  EXPECT_EQ(held.size(), 5 * HeldOutput::kBlockSize + 12);
  std::ostringstream out;
  std::string want;
  for (const std::size_t n : {4u, 0u, 2u, 3u, 1u}) {
    held.write_to(out, pieces[n].offset, pieces[n].bytes.size());
    want += pieces[n].bytes;
  }
  EXPECT_EQ(out.str(), want);
  // Starts inside the held bytes but ends one beyond.
  EXPECT_THROW(held.write_to(out, held.size() - 2, 3), std::out_of_range);
}

}  // namespace
}  // namespace payroll
