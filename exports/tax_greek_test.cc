#include "exports/tax_greek.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(WindowsGreek, LettersTakeTheirWindowsCodes) {
  struct Case {
    std::uint8_t cp737;
    std::uint8_t windows;
  };
  const Case cases[] = {
      {0x80, 0xC1}, {0x8F, 0xD0}, {0x90, 0xD1},  // Α Π Ρ
      {0x91, 0xD3}, {0x97, 0xD9},                // Σ Ω (Windows-1253 has no letter at 0xD2)
      {0x98, 0xE1}, {0xA8, 0xF1},                // α ρ
      {0xA9, 0xF3}, {0xAA, 0xF2},                // σ ς change places
      {0xAB, 0xF4}, {0xAF, 0xF8}, {0xE0, 0xF9},  // τ ψ ω
      {0xE1, 0xDC}, {0xE2, 0xDD}, {0xE3, 0xDE}, {0xE4, 0xFA}, {0xE5, 0xDF},  // ά έ ή ϊ ί
      {0xE6, 0xFC}, {0xE7, 0xFD}, {0xE8, 0xFB}, {0xE9, 0xFE},                // ό ύ ϋ ώ
      {0xEA, 0xA2}, {0xEB, 0xB8}, {0xEC, 0xB9}, {0xED, 0xBA},                // Ά Έ Ή Ί
      {0xEE, 0xBC}, {0xEF, 0xBE}, {0xF0, 0xBF}, {0xF4, 0xDA}, {0xF5, 0xDB},  // Ό Ύ Ώ Ϊ Ϋ
      // everything else is copied: ASCII, box drawing, the signs after the letters
      {'A', 'A'}, {'7', '7'}, {' ', ' '}, {0x00, 0x00}, {0x7F, 0x7F},
      {0xB0, 0xB0}, {0xDF, 0xDF}, {0xF1, 0xF1}, {0xF6, 0xF6}, {0xFF, 0xFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(windows_greek(c.cp737), c.windows) << "cp737 byte " << int(c.cp737);
}

TEST(WindowsGreek, SurnameByteByByte) {
  EXPECT_EQ(to_windows_greek("ΠΑΠΑΣ"_cp), "\xD0\xC1\xD0\xC1\xD3");
  EXPECT_EQ(to_windows_greek("Νίκος Α1"_cp), "\xCD\xDF\xEA\xEF\xF2 \xC1" "1");
}

}  // namespace
}  // namespace payroll
