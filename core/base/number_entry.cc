/*
 * Reads numbers from typed text by hand-written scanning, so no locale takes part. The helpers
 * share a position that each moves forward: first over a sign, then over the digits, and where it
 * stops tells the strict reader whether the whole text was used. Integers are gathered in 64 bits
 * and only then clamped or refused, so long input cannot overflow.
 */
#include "core/base/number_entry.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace payroll {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The sign at the start of the text: -1 for "-", 1 for "+" or none; `pos` steps over it.
int read_sign(std::string_view text, std::size_t& pos) {
  if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return 1;
  return text[pos++] == '-' ? -1 : 1;
}

// The digits from `pos` on as a magnitude that stops growing past `cap`.
std::int64_t read_digits(std::string_view text, std::size_t& pos, std::int64_t cap) {
  // Digits past the cap are still stepped over but no longer added. With a cap of 1048576, a long
  // row of nines stops at 9999999, which is beyond both 16-bit ranges and so is clamped correctly.
  std::int64_t value = 0;
  for (; pos < text.size() && is_digit(text[pos]); ++pos)
    if (value <= cap) value = value * 10 + (text[pos] - '0');
  return value;
}

std::int64_t clamp(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

std::int16_t integer_from_text(std::string_view text) {
  std::size_t pos = 0;
  const int sign = read_sign(text, pos);
  const std::int64_t value = sign * read_digits(text, pos, 1 << 20);
  return static_cast<std::int16_t>(clamp(value, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
}

std::uint16_t whole_number_from_text(std::string_view text) {
  std::size_t pos = 0;
  // No sign is read here, so "-5" stops at once and gives 0.
  const std::int64_t value = read_digits(text, pos, 1 << 20);
  return static_cast<std::uint16_t>(clamp(value, 0, std::numeric_limits<std::uint16_t>::max()));
}

double amount_from_text(std::string_view text) {
  std::size_t pos = 0;
  const int sign = read_sign(text, pos);
  const std::size_t start = pos;
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && is_digit(text[pos])) ++pos;
  }
  // from_chars reads "." as the decimal point whatever the locale; it wants a digit first.
  std::string number = "0" + std::string(text.substr(start, pos - start));
  // "12." has become "012." by now and ends as "012.0"; a lone "." ends as "0.0".
  if (number.back() == '.') number += '0';
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  return sign * value + 0.0;  // "-0" is plain 0
}

std::optional<int> exact_integer_from_text(std::string_view text) {
  std::size_t pos = 0;
  const int sign = read_sign(text, pos);
  const std::size_t first_digit = pos;
  const std::int64_t value = sign * read_digits(text, pos, std::int64_t{1} << 40);
  // The first test refuses "" and "+", which have no digit; the second refuses "12-", where
  // something is left over.
  if (pos == first_digit || pos != text.size()) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

std::string complete_amount_text(std::string_view text) {
  std::string t(text);
  // This step comes first because it leaves the text non-empty, which front() below needs. "."
  // becomes ".0" here and "0.0" below.
  if (t.empty() || t.back() == '.') t += '0';
  if (t.front() == '.') t.insert(t.begin(), '0');
  return t;
}

}  // namespace payroll
