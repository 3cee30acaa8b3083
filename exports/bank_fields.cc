/*
 * Builds fixed-width record fields and reads decimal texts strictly. digits_field is the base: the
 * amounts and all three date forms end in it, so its habit of dropping high digits matters to
 * them. cents_field therefore checks the width itself before handing over.
 */
#include "exports/bank_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "exports/bank_refusal.h"

namespace payroll {

std::string digits_field(std::uint64_t n, int width) {
  std::string out(width > 0 ? width : 0, '0');
  // Fills from the right and stops once n is used up: 42 in width 4 sets '2', then '4', and leaves
  // "00" in front.
  for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10) out[i] = static_cast<char>('0' + n % 10);
  return out;
}

std::string cents_field(double amount, int width) {
  // The outer round removes binary residue, since the cast below truncates: 0.29 * 100.0 is
  // slightly under 29 and would become 28.
  const double cents = std::round(round_cents(amount) * 100.0);
  // Written as a negated test so that a value that is not a number is refused too.
  if (!(cents < std::pow(10.0, width)))
    throw BankFileRefused(std::string("Το ποσό "_cp) + amount_text(amount, 0, 2) +
                          std::string(" δε χωράει στο αρχείο της τράπεζας ("_cp) +
                          std::to_string(width) + std::string(" ψηφία)"_cp));
  // A negative double must not reach the unsigned cast, whose result would be undefined.
  return digits_field(cents > 0 ? static_cast<std::uint64_t>(cents) : 0, width);
}

std::string text_field(std::string_view text, int width) {
  std::string out(text.substr(0, width > 0 ? width : 0));
  out.resize(width > 0 ? width : 0, ' ');
  return out;
}

std::string date_yyyymmdd(Date d) {
  return digits_field(d.year, 4) + digits_field(d.month, 2) + digits_field(d.day, 2);
}

std::string date_yymmdd(Date d) {
  // Two digits keep the low end of the year: 2025 becomes "25".
  return digits_field(d.year, 2) + digits_field(d.month, 2) + digits_field(d.day, 2);
}

std::string date_ddmmyyyy(Date d) {
  return digits_field(d.day, 2) + digits_field(d.month, 2) + digits_field(d.year, 4);
}

std::optional<double> read_decimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0, points = 0;
  // The shape is checked first because from_chars alone would also accept "1e5", "inf" and "nan".
  for (std::size_t k = i; k < text.size(); ++k) {
    if (std::isdigit(static_cast<unsigned char>(text[k]))) {
      ++digits;
    } else if (text[k] == '.' && points == 0) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  // from_chars reads the C format whatever the locale; it does not take a leading '+'.
  std::string_view number = text[0] == '+' ? text.substr(1) : text;
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Digits alone do not ensure success: a number beyond the range of double ends here.
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace payroll
