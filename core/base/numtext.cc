#include "core/base/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

double power_of_ten(int k) {
  double p = 1.0;
  for (int i = 0; i < k; ++i) p *= 10.0;
  return p;
}

// The exact text of x with `decimals` decimals, for values whose scaled form does not fit
// the integer path below (too many decimals, or too large for 2^52).
std::string exact_fixed_text(double x, int decimals) {
  std::string buf(330 + decimals, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
  buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
  // A value that rounds to zero is written without a sign.
  if (buf[0] == '-' && buf.find_first_of("123456789") == std::string::npos) buf.erase(0, 1);
  return buf;
}

// x with `decimals` decimals right-aligned in `width`: scaled and rounded half away from
// zero like round_cents(). The list lines and the files write tens of amounts per employee,
// so the common case formats the scaled whole number as an integer, with no temporaries
// beside the one string it returns. Values too large for the scaled form carry no fraction at that
// precision, so their exact text is already the rounded one.
std::string fixed_text(double x, int width, int decimals) {
  const double scaled = x * power_of_ten(decimals);
  if (decimals > kMaxScaledDecimals || std::fabs(scaled) >= 0x1p52)
    return right_align(exact_fixed_text(x, decimals), width);
  const double n = x > 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
  // Below 2^52 the whole number converts exactly. n < 0 means at least 1 in the last
  // decimal, so a value that rounds to zero gets no sign. The text is built from its last
  // digit leftwards in a buffer wide enough for 16 digits, 22 decimals, point and sign.
  std::uint64_t whole = static_cast<std::uint64_t>(std::fabs(n));
  char buf[48];
  char* const end = buf + sizeof buf;
  char* at = end;
  for (int i = 0; i <= decimals || whole != 0; ++i, whole /= 10) {
    if (i == decimals && decimals > 0) *--at = '.';
    *--at = static_cast<char>('0' + whole % 10);
  }
  if (n < 0) *--at = '-';
  const int length = static_cast<int>(end - at);
  std::string out;
  out.reserve(static_cast<std::size_t>(std::max(width, length)));
  if (width > length) out.append(static_cast<std::size_t>(width - length), ' ');
  out.append(at, end);
  return out;
}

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
  if (!std::isfinite(x)) return std::string(std::max(width, 1), '*');
  return fixed_text(x, width, std::clamp(decimals, 0, kMaxDecimals));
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
