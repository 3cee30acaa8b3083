/*
 * Applies the byte maps of the header to whole texts, byte by byte, so a result is as long as its
 * input.
 */
#include "store/scramble.h"

namespace payroll {
namespace {

template <std::uint8_t (*Map)(std::uint8_t)>
std::string map_bytes(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Map(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace

std::string unscramble(std::string_view text) { return map_bytes<unscramble_byte>(text); }
std::string scramble(std::string_view text) { return map_bytes<scramble_byte>(text); }

}  // namespace payroll
