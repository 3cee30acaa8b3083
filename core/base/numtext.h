// Numbers as the printouts and files write them, and the rounding every stored amount goes
// through. Texts are right-aligned with blanks in the given width; a number wider than the
// width is written in full. Conversion never depends on the C locale and never fails:
// a width <= 0 means no padding, decimals are taken within 0..255, and a value that is not finite
// (NaN, infinity) is written as a row of '*' as wide as the width (at least one).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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

/// An amount as a whole number of units of its last decimal, rounded half away from zero the
/// way round_cents() rounds (x * 10^decimals in binary doubles), for amounts whose text is
/// written digit by digit: decimals 0..22 (10^22 is the largest power of ten a double holds
/// exactly) and fewer than 2^52 units, below which the conversion to a whole number truncates
/// exactly. Other values do not fit() (larger ones, NaN and infinity among them): AmountChars
/// writes those. Inline: the lists and the files write tens of amounts per employee.
class ScaledAmount {
 public:
  /// The longest text of an amount that fits(): a sign, 16 digits or the 23 of "0." and 22
  /// decimals.
  static constexpr int kMaxSize = 25;

  ScaledAmount(double x, int decimals) : decimals_(decimals) {
    if (static_cast<unsigned>(decimals) > 22) return;
    // |x| * 10^d is x * 10^d without its sign; NaN fails the test.
    const double scaled = std::fabs(x) * kPowersOfTen[static_cast<unsigned>(decimals)];
    if (!(scaled < 0x1p52)) return;
    fits_ = true;
    // Converted as a signed number, which needs no test of the top bit.
    units_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled + 0.5));
    // A value that rounds to zero gets no sign.
    negative_ = std::signbit(x) && units_ != 0;
  }

  bool fits() const { return fits_; }
  int decimals() const { return decimals_; }

  /// The length of the text: the sign, the whole digits (at least one), the point and the
  /// decimals. Only for an amount that fits().
  int size() const {
    // Digits of units_ from its bit width: 1233 / 4096 is just above log10(2).
    const int estimate = (std::bit_width(units_ | 1) * 1233) >> 12;
    const int digits = estimate + 1 - (units_ < kPowersOfTenWhole[estimate]);
    return std::max(digits, decimals_ + 1) + (decimals_ > 0) + negative_;
  }

  /// Writes the size() characters of the text right to left, the last just before `end`, and
  /// returns where the text begins. Only for an amount that fits().
  [[gnu::always_inline]] char* write_ending_at(char* end) const {
    // Amounts below 2^32 units, nearly all, take the shorter divisions of 32 bits.
    if (units_ >> 32 == 0) return write_digits(end, static_cast<std::uint32_t>(units_));
    return write_digits(end, units_);
  }

 private:
  template <class Units>
  [[gnu::always_inline]] char* write_digits(char* end, Units units) const {
    const auto put_pair = [&end](Units pair) {
      end -= 2;
      std::memcpy(end, kDigitPairs + 2 * pair, 2);
    };
    // Two digits a step: the decimals, the point, then at least one whole digit.
    int decimal = 0;
    for (; decimal + 2 <= decimals_; decimal += 2, units /= 100) put_pair(units % 100);
    if (decimal < decimals_) {
      *--end = static_cast<char>('0' + units % 10);
      units /= 10;
    }
    if (decimals_ > 0) *--end = '.';
    for (; units >= 100; units /= 100) put_pair(units % 100);
    if (units >= 10) put_pair(units);
    else *--end = static_cast<char>('0' + units);
    if (negative_) *--end = '-';
    return end;
  }

  // 10^0 .. 10^22, each exact in a double.
  static constexpr std::array<double, 23> kPowersOfTen = [] {
    std::array<double, 23> p{};
    p[0] = 1.0;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10.0;
    return p;
  }();
  // 10^0 .. 10^16, the bounds of the digit counts below 2^52 units.
  static constexpr std::array<std::uint64_t, 17> kPowersOfTenWhole = [] {
    std::array<std::uint64_t, 17> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
    return p;
  }();
  static constexpr char kDigitPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

  std::uint64_t units_ = 0;
  int decimals_;
  bool negative_ = false;
  bool fits_ = false;
};

/// The text of an amount before its padding, built in a buffer of its own with no allocation:
/// amount_text()'s, and that of the values a ScaledAmount does not hold wherever amounts are
/// written in place.
class AmountChars {
 public:
  /// x with `decimals` decimals as amount_text() writes it; "*" when x is not finite.
  AmountChars(double x, int decimals);
  std::string_view text() const { return {chars_ + begin_, chars_ + end_}; }
  /// What pads the text to its width: a blank, or '*' for a value that is not finite, whose
  /// row of stars is as wide as the width.
  char fill() const { return fill_; }

 private:
  // The text of a value a ScaledAmount does not hold (x not finite, or `decimals` > 22, or
  // 2^52 units or more).
  [[gnu::noinline, gnu::cold]] void put_exact(double x, int decimals);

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
