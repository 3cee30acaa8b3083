/*
 * Turns the words given to batch flags into values, or throws BadArguments quoting the flag and
 * the refused text. The list reader cuts at commas and hands each piece to the number reader, so
 * both refuse the same spellings.
 */
#include "commands/batch_arguments.h"

#include <algorithm>
#include <charconv>

namespace payroll {

int whole_number_argument(const std::string& flag, const std::string& text, int lo, int hi) {
  int value = 0;
  // from_chars skips no spaces and stops at the first foreign character, so "1a" fails the end
  // check; an overflow sets ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    throw BadArguments{flag + ": \"" + text + "\" is not a number from " + std::to_string(lo) +
                       " to " + std::to_string(hi)};
  return value;
}

BonusKind bonus_argument(const std::string& text) {
  if (text == "easter") return BonusKind::easter;
  if (text == "christmas") return BonusKind::christmas;
  if (text == "leave") return BonusKind::leave;
  throw BadArguments{"--bonus: \"" + text + "\" is not easter, christmas or leave"};
}

std::vector<std::size_t> positions_argument(const std::string& flag, const std::string& text) {
  std::vector<std::size_t> positions;
  std::size_t start = 0;
  // With <= a trailing comma gives one more, empty piece, which is refused, as is an empty text.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    positions.push_back(
        static_cast<std::size_t>(whole_number_argument(flag, text.substr(start, comma - start), 1, 65535)));
    start = comma + 1;
  }
  return positions;
}

}  // namespace payroll
