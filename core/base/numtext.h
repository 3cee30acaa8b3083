// Numbers as the printouts and files write them, and the rounding every stored amount goes
// through. Texts are right-aligned with blanks in the given width; a number wider than the
// width is written in full. Conversion never depends on the C locale and never fails:
// a width <= 0 means no padding, decimals are taken within 0..255, and a value that is not finite
// (NaN, infinity) is written as a row of '*' as wide as the width (at least one).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace payroll {

/// trunc(v) of the roundings below, but +0 for a zero of either sign. Below 2^52 the
/// conversion to a whole number truncates as trunc() does and gives no -0; from 2^52 on
/// every double is whole, and NaN fails the test and stays NaN. The roundings' chains
/// are long, so this is the conversion's two steps and no sign work beside them.
inline double whole_part(double v) {
  return std::fabs(v) < 0x1p52 ? static_cast<double>(static_cast<std::int64_t>(v)) : v;
}

/// Amount rounded to cents, halves away from zero, in binary doubles:
/// x > 0: trunc(x * 100 + 0.5) / 100, otherwise trunc(x * 100 - 0.5) / 100.
/// A result of zero is +0 (never -0, so it prints and stores as a plain zero).
/// Inline: the monthly computation rounds some sixty amounts per employee, and the
/// division of independent roundings can then overlap. (For x = +0 the half taken is
/// +0.5, not -0.5: both give the whole part 0.)
inline double round_cents(double x) {
  return whole_part(x * 100 + std::copysign(0.5, x)) / 100;
}

/// Amount rounded to whole euro, halves away from zero for negative amounts too.
inline double round_euro(double x) { return whole_part(x + std::copysign(0.5, x)); }

/// The text of an amount before its padding, built in a buffer of its own with no allocation:
/// the one formatter of amount_text() and of the files that write amounts in place.
class AmountChars {
 public:
  /// x with `decimals` decimals as amount_text() writes it; "*" when x is not finite.
  AmountChars(double x, int decimals);
  std::string_view text() const { return {chars_ + begin_, chars_ + end_}; }
  /// What pads the text to its width: a blank, or '*' for a value that is not finite, whose
  /// row of stars is as wide as the width.
  char fill() const { return fill_; }

 private:
  // A sign, the 309 whole digits of the largest double, the point and 255 decimals.
  char chars_[568];
  std::uint16_t begin_ = 0;
  std::uint16_t end_ = 0;
  char fill_ = ' ';
};

/// n in decimal, right-aligned in `width`.
std::string int_text(long n, int width);

/// x with `decimals` decimals and "." as decimal point, right-aligned in `width`. The last
/// decimal is rounded half away from zero the way round_cents() rounds (scaled in binary
/// doubles), so amount_text(x, w, 2) shows exactly round_cents(x). A value that rounds to
/// zero shows no minus sign.
std::string amount_text(double x, int width, int decimals);

/// amount_text() when x > 0, otherwise `width` blanks (zero amounts are left blank).
std::string amount_text_or_blank(double x, int width, int decimals);

/// amount_text() with "," as decimal point (tab-separated exports).
std::string amount_text_with_comma(double x, int width, int decimals);

/// Zero-padded number of hundredths (for decimals = 2) for fixed-width files: amount_text()
/// with blanks turned into "0", the decimal point removed and one "0" put in front, so
/// 12.34 in width 10 gives "0000001234". A number wider than the width keeps all its digits
/// (only the point is removed); with no decimals there is no point and no "0" is added.
std::string cents_text(double x, int width, int decimals);

/// The k lowest decimal digits of n with leading zeros (empty when k <= 0).
std::string digits(std::uint16_t n, int k);

/// digits() for long numbers.
std::string digits32(std::uint32_t n, int k);

}  // namespace payroll
