#include "core/base/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/base/text.h"

namespace payroll {
namespace {

// Decimals are capped at the longest text the programs keep.
constexpr int kMaxDecimals = 255;

std::string right_align(std::string s, int width) {
  if (width > static_cast<int>(s.size())) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string digits_of(std::uint32_t n, int k) {
  std::string out(std::max(k, 0), '0');
  for (auto it = out.rbegin(); it != out.rend(); ++it, n /= 10) *it = static_cast<char>('0' + n % 10);
  return out;
}

}  // namespace

// The common case is a ScaledAmount, written at the end of the buffer; the rest apart, so that
// the common case saves no registers for them.
AmountChars::AmountChars(double x, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const ScaledAmount scaled(x, decimals);
  if (!scaled.fits()) {
    put_exact(x, decimals);
    return;
  }
  end_ = static_cast<std::uint16_t>(sizeof chars_);
  begin_ = static_cast<std::uint16_t>(scaled.write_ending_at(chars_ + end_) - chars_);
}

// Values too large for a ScaledAmount carry no fraction at that precision, so their exact
// text is already the rounded one.
void AmountChars::put_exact(double x, int decimals) {
  if (!std::isfinite(x)) {
    chars_[0] = '*';
    end_ = 1;
    fill_ = '*';
    return;
  }
  const auto res =
      std::to_chars(chars_, chars_ + sizeof chars_, x, std::chars_format::fixed, decimals);
  end_ = static_cast<std::uint16_t>(res.ptr - chars_);
  // A value that rounds to zero is written without a sign.
  const std::string_view text(chars_, end_);
  if (text[0] == '-' && text.find_first_of("123456789") == std::string_view::npos) begin_ = 1;
}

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
