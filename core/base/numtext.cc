#include "core/base/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/base/text.h"

namespace payroll {
namespace {

// 10^22 is the largest power of ten a double holds exactly; beyond it scaling would round.
constexpr int kMaxScaledDecimals = 22;
// Decimals are capped at the longest text the programs keep.
constexpr int kMaxDecimals = 255;

std::string right_align(std::string s, int width) {
  if (width > static_cast<int>(s.size())) s.insert(0, width - s.size(), ' ');
  return s;
}

// 10^0 .. 10^22, each exact in a double.
constexpr std::array<double, kMaxScaledDecimals + 1> kPowersOfTen = [] {
  std::array<double, kMaxScaledDecimals + 1> p{};
  p[0] = 1.0;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10.0;
  return p;
}();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

// Scaled and rounded half away from zero like round_cents(). The lists and the files write
// tens of amounts per employee, so the common case formats the scaled whole number as an
// integer, from its last digit leftwards at the end of the buffer. Values too large for the
// scaled form carry no fraction at that precision, so their exact text is already the
// rounded one.
AmountChars::AmountChars(double x, int decimals) {
  if (!std::isfinite(x)) {
    chars_[0] = '*';
    end_ = 1;
    fill_ = '*';
    return;
  }
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const double scaled =
      decimals <= kMaxScaledDecimals ? x * kPowersOfTen[static_cast<std::size_t>(decimals)] : 0;
  if (decimals > kMaxScaledDecimals || std::fabs(scaled) >= 0x1p52) {
    const auto res =
        std::to_chars(chars_, chars_ + sizeof chars_, x, std::chars_format::fixed, decimals);
    end_ = static_cast<std::uint16_t>(res.ptr - chars_);
    // A value that rounds to zero is written without a sign.
    const std::string_view text(chars_, end_);
    if (text[0] == '-' && text.find_first_of("123456789") == std::string_view::npos) begin_ = 1;
    return;
  }
  // Halves away from zero: below 2^52 the conversion to an integer truncates exactly as
  // std::trunc would, with no call. n < 0 means at least 1 in the last decimal, so a value
  // that rounds to zero gets no sign.
  const std::int64_t n = x > 0 ? static_cast<std::int64_t>(scaled + 0.5)
                               : static_cast<std::int64_t>(scaled - 0.5);
  std::uint64_t whole = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  char* at = chars_ + sizeof chars_;
  // Two digits a division: the decimals, the point, then at least one whole digit.
  const auto put_pair = [&at](std::uint64_t pair) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * pair, 2);
  };
  int decimal = 0;
  for (; decimal + 2 <= decimals; decimal += 2, whole /= 100) put_pair(whole % 100);
  if (decimal < decimals) {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  if (decimals > 0) *--at = '.';
  for (; whole >= 100; whole /= 100) put_pair(whole % 100);
  if (whole >= 10) put_pair(whole);
  else *--at = static_cast<char>('0' + whole);
  if (n < 0) *--at = '-';
  begin_ = static_cast<std::uint16_t>(at - chars_);
  end_ = static_cast<std::uint16_t>(sizeof chars_);
}

namespace {

std::string digits_of(std::uint32_t n, int k) {
  std::string out(std::max(k, 0), '0');
  for (auto it = out.rbegin(); it != out.rend(); ++it, n /= 10) *it = static_cast<char>('0' + n % 10);
  return out;
}

}  // namespace

std::string int_text(long n, int width) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  return right_align(std::string(buf, res.ptr), width);
}

std::string amount_text(double x, int width, int decimals) {
  const AmountChars chars(x, decimals);
  const std::string_view text = chars.text();
  const int length = static_cast<int>(text.size());
  std::string out;
  out.reserve(static_cast<std::size_t>(std::max(width, length)));
  if (width > length) out.append(static_cast<std::size_t>(width - length), chars.fill());
  out.append(text);
  return out;
}

std::string amount_text_or_blank(double x, int width, int decimals) {
  return x > 0 ? amount_text(x, width, decimals) : blanks(width);
}

std::string amount_text_with_comma(double x, int width, int decimals) {
  std::string out = amount_text(x, width, decimals);
  std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

std::string cents_text(double x, int width, int decimals) {
  std::string out = amount_text(x, width, decimals);
  std::replace(out.begin(), out.end(), ' ', '0');
  const std::size_t point = out.find('.');
  if (point == std::string::npos) return out;
  std::string cents(1, '0');
  cents.append(out, 0, point);
  cents.append(out, point + 1);
  return cents;
}

std::string digits(std::uint16_t n, int k) { return digits_of(n, k); }

std::string digits32(std::uint32_t n, int k) { return digits_of(n, k); }

}  // namespace payroll
