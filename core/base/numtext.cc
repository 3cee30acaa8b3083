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

// Digits of a whole number below 2^52 held in a double.
std::string whole_number_text(double n) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, 0);
  return std::string(buf, res.ptr);
}

// x with `decimals` decimals: scaled and rounded half away from zero like round_cents().
// Values too large for the scaled form carry no fraction at that precision, so their exact
// text is already the rounded one.
std::string fixed_text(double x, int decimals) {
  const double scaled = x * power_of_ten(decimals);
  std::string out;
  if (decimals <= kMaxScaledDecimals && std::fabs(scaled) < 0x1p52) {
    const double n = x > 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
    // Built by appending only: GCC 12 warns falsely about prepending to a string.
    const std::string digits_text = whole_number_text(std::fabs(n));
    const std::size_t width = std::max(digits_text.size(), static_cast<std::size_t>(decimals) + 1);
    std::string num(width - digits_text.size(), '0');
    num.append(digits_text);
    const std::size_t whole = num.size() - static_cast<std::size_t>(decimals);
    if (n < 0) out.push_back('-');
    out.append(num, 0, whole);
    if (decimals > 0) {
      out.push_back('.');
      out.append(num, whole);
    }
  } else {
    std::string buf(330 + decimals, '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed,
                             decimals);
    out.assign(buf.data(), res.ptr);
  }
  // A value that rounds to zero is written without a sign.
  if (out[0] == '-' && out.find_first_of("123456789") == std::string::npos) out.erase(0, 1);
  return out;
}

std::string digits_of(std::uint32_t n, int k) {
  std::string out(std::max(k, 0), '0');
  for (auto it = out.rbegin(); it != out.rend(); ++it, n /= 10) *it = static_cast<char>('0' + n % 10);
  return out;
}

}  // namespace

double round_cents(double x) {
  const double r = x > 0 ? std::trunc(x * 100 + 0.5) / 100 : std::trunc(x * 100 - 0.5) / 100;
  return r + 0.0;  // -0 becomes +0
}

double round_euro(double x) {
  const double r = x > 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
  return r + 0.0;
}

std::string int_text(long n, int width) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  return right_align(std::string(buf, res.ptr), width);
}

std::string amount_text(double x, int width, int decimals) {
  if (!std::isfinite(x)) return std::string(std::max(width, 1), '*');
  return right_align(fixed_text(x, std::clamp(decimals, 0, kMaxDecimals)), width);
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
