#include "pdf/printout_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace {

std::string read_all(PrintoutBytes& bytes) {
  std::string all;
  bytes.read([&](std::string_view piece) {
    EXPECT_LE(piece.size(), 64u * 1024);
    all.append(piece);
  });
  return all;
}

// Lines of a list over several blocks, appended in uneven pieces, come back whole and in
// order at every reading, with what is appended after a reading.
TEST(PrintoutBytes, EveryByteComesBackAtEveryReading) {
  std::string text;
  for (int line = 0; line < 6000; ++line)
    text += "\x0F" + std::to_string(line * 7919 % 100003) + std::string(line % 90, ' ') + "1185.00\r\n";
  ASSERT_GT(text.size(), 3u * 64 * 1024);
  PrintoutBytes bytes;
  EXPECT_EQ(read_all(bytes), "");
  std::size_t at = 0;
  for (std::size_t size = 1; at < text.size(); size = size * 3 % 70001 + 1) {
    bytes.append(std::string_view(text).substr(at, size));
    at += std::min(size, text.size() - at);
  }
  EXPECT_EQ(read_all(bytes), text);
  EXPECT_EQ(read_all(bytes), text);
  bytes.append("\fEND");
  EXPECT_EQ(read_all(bytes), text + "\fEND");
}

}  // namespace
}  // namespace payroll
