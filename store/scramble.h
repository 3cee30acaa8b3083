// The byte substitution that keeps the lines of the settings file (and the built-in
// signature) from being edited as plain text. No key: bytes of 32 and above map one to one
// onto 32..255 by an affine rule modulo 224, bytes below 32 onto 0..31 by a second one.
// `scramble` is the exact inverse of `unscramble`; neither can fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace payroll {

/// Unscrambled byte: 32 + (45 (b - 32) + 101) mod 224 for b >= 32, (5 b + 3) mod 32 below.
constexpr std::uint8_t unscramble_byte(std::uint8_t b) {
  if (b >= 32) return static_cast<std::uint8_t>(32 + (45 * (b - 32) + 101) % 224);
  return static_cast<std::uint8_t>((5 * b + 3) % 32);
}

/// The inverse: 45 x 5 = 225 = 1 (mod 224) and 5 x 13 = 65 = 1 (mod 32).
constexpr std::uint8_t scramble_byte(std::uint8_t b) {
  if (b >= 32) return static_cast<std::uint8_t>(32 + (5 * (b - 32 + 224 - 101)) % 224);
  return static_cast<std::uint8_t>((13 * (b + 32 - 3)) % 32);
}

std::string unscramble(std::string_view text);
std::string scramble(std::string_view text);

}  // namespace payroll
