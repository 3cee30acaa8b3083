#include "exports/tax_greek.h"

#include <array>
#include <utility>

namespace payroll {

namespace {

// The letters outside the three runs: ω, the accented small letters, the accented capitals.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 21> kSingles = {{
    {0xA9, 0xF3},  // σ
    {0xAA, 0xF2},  // ς
    {0xE0, 0xF9},  // ω
    {0xE1, 0xDC},  // ά
    {0xE2, 0xDD},  // έ
    {0xE3, 0xDE},  // ή
    {0xE4, 0xFA},  // ϊ
    {0xE5, 0xDF},  // ί
    {0xE6, 0xFC},  // ό
    {0xE7, 0xFD},  // ύ
    {0xE8, 0xFB},  // ϋ
    {0xE9, 0xFE},  // ώ
    {0xEA, 0xA2},  // Ά
    {0xEB, 0xB8},  // Έ
    {0xEC, 0xB9},  // Ή
    {0xED, 0xBA},  // Ί
    {0xEE, 0xBC},  // Ό
    {0xEF, 0xBE},  // Ύ
    {0xF0, 0xBF},  // Ώ
    {0xF4, 0xDA},  // Ϊ
    {0xF5, 0xDB},  // Ϋ
}};

}  // namespace

std::uint8_t windows_greek(std::uint8_t c) {
  for (const auto& [from, to] : kSingles)
    if (c == from) return to;
  if (c >= 0x80 && c <= 0x90) return static_cast<std::uint8_t>(c + 0x41);  // Α..Ρ
  if (c >= 0x91 && c <= 0x97) return static_cast<std::uint8_t>(c + 0x42);  // Σ..Ω
  if (c >= 0x98 && c <= 0xAF) return static_cast<std::uint8_t>(c + 0x49);  // α..ψ
  return c;
}

std::string to_windows_greek(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(windows_greek(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace payroll
