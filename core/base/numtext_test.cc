#include "core/base/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/base/output_buffer.h"

namespace payroll {
namespace {

TEST(NumText, RoundCentsHalvesAwayFromZero) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {
      {2.345, 2.35},   {-2.345, -2.35},  // 2.34500000000000019... in binary
      {0.125, 0.13},   {-0.125, -0.13},  // exact binary halves
      {1.005, 1.00},                     // 1.00499999... scales to just below 100.5
      {12.344, 12.34}, {-12.344, -12.34}, {7.0, 7.0}, {0.0, 0.0}, {-0.004, 0.0},
      {0.005, 0.01},   {-0.005, -0.01},  // 0.005000000000000000104: scales to 0.5
      {-0.0, 0.0},     {1e-300, 0.0},    {-1e-300, 0.0},
      // Just below 2^52 cents the cents are converted to a whole number; from 2^52 on
      // every double is whole already.
      {45000000000000.5, 45000000000000.5}, {-45000000000000.5, -45000000000000.5},
      {1e15, 1e15}, {-1e15, -1e15},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(round_cents(c.x), c.expected) << c.x;
  }
  for (double zero : {0.0, -0.0, -0.004, 1e-300, -1e-300})
    EXPECT_FALSE(std::signbit(round_cents(zero))) << zero;
  EXPECT_TRUE(std::isnan(round_cents(std::numeric_limits<double>::quiet_NaN())));
}

TEST(NumText, RoundEuroHalvesAwayFromZero) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{2.5, 3},    {-2.5, -3},  {2.49, 2},   {-2.49, -2}, {-0.4, 0},
                        {0, 0},      {-0.0, 0},   {0.4, 0},
                        {4503599627370495.5, 4503599627370496},  // the last halves below 2^52
                        {-4503599627370495.5, -4503599627370496}, {1e17, 1e17}};
  for (const Case& c : cases) {
    EXPECT_EQ(round_euro(c.x), c.expected) << c.x;
  }
  for (double zero : {-0.4, -0.0, 0.0}) EXPECT_FALSE(std::signbit(round_euro(zero))) << zero;
}

TEST(NumText, IntText) {
  EXPECT_EQ(int_text(42, 5), "   42");
  EXPECT_EQ(int_text(-42, 5), "  -42");
  EXPECT_EQ(int_text(123456, 3), "123456");
  EXPECT_EQ(int_text(0, 0), "0");
  EXPECT_EQ(int_text(7, -3), "7");
}

TEST(NumText, AmountText) {
  struct Case {
    double x;
    int width, decimals;
    std::string expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {12.34, 10, 2, "     12.34"},
      {-12.34, 8, 2, "  -12.34"},
      {0, 6, 2, "  0.00"},
      {-0.001, 6, 2, "  0.00"},  // rounds to zero: no minus sign
      {2.345, 0, 2, "2.35"},     // the same digits as round_cents
      {1234567.891, 5, 2, "1234567.89"},
      {2.5, 3, 0, "  3"},
      {-2.5, 3, 0, " -3"},
      {0.001, 0, 3, "0.001"},
      {3, 0, -1, "3"},
      {1e20, 0, 2, "100000000000000000000.00"},
      {4503599627370495.0, 3, 0, "4503599627370495"},  // the largest whole number formatted as an integer
      {0.000123, 0, 8, "0.00012300"},                   // zeros between the point and the digits
      {-0.0000001, 12, 8, " -0.00000010"},
      {-7.25, 0, 1, "-7.3"},
      {nan, 6, 2, "******"},
      {inf, 0, 2, "*"},
      {-inf, 3, 2, "***"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(amount_text(c.x, c.width, c.decimals), c.expected)
        << c.x << " width " << c.width << " decimals " << c.decimals;
  }
}

// The amount formatter as it was first written, plainly, by the standard library's exact
// conversion: kept as the reference that the in-place formatter must equal byte for byte.
std::string reference_amount_text(double x, int width, int decimals) {
  if (!std::isfinite(x)) return std::string(static_cast<std::size_t>(std::max(width, 1)), '*');
  decimals = std::clamp(decimals, 0, 255);
  double power = 1.0;
  for (int i = 0; i < decimals; ++i) power *= 10.0;
  const double scaled = x * power;
  std::string out;
  if (decimals <= 22 && std::fabs(scaled) < 0x1p52) {
    const double n = x > 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(n), std::chars_format::fixed, 0);
    const std::string digits_text(buf, res.ptr);
    const std::size_t size = std::max(digits_text.size(), static_cast<std::size_t>(decimals) + 1);
    const std::string num = std::string(size - digits_text.size(), '0') + digits_text;
    const std::size_t whole = num.size() - static_cast<std::size_t>(decimals);
    if (n < 0) out.push_back('-');
    out.append(num, 0, whole);
    if (decimals > 0) out += "." + num.substr(whole);
  } else {
    std::string buf(330 + static_cast<std::size_t>(decimals), '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
    out.assign(buf.data(), res.ptr);
  }
  if (out[0] == '-' && out.find_first_of("123456789") == std::string::npos) out.erase(0, 1);
  if (width > static_cast<int>(out.size())) out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
  return out;
}

// Amounts of every kind: cents of a payroll, both signs, zeros of both signs, halves of the
// last decimal (ties, exact in binary or not), values too wide for the scaled form, tiny
// values and those that are not finite.
std::vector<double> amounts_of_every_kind() {
  std::mt19937_64 random(20270101);
  std::vector<double> values = {0.0, -0.0, 0.005, -0.005, 0.015, 1.005, 2.675, -2.675, 0.125,
                                -0.125, 0.5, -0.5, 2.5, 1e-300, -1e-300, 4503599627370495.0,
                                4503599627370496.0, 1e15, -1e15, 1e22, 1e23, -1e300,
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  // Around the whole digits' counts (10^k units and one below, for 0..3 decimals), 2^32 units
  // of cents where the digits take the long divisions, and 2^52 units of cents where the
  // scaled form ends.
  for (double power = 1; power <= 1e17; power *= 10) {
    for (double unit : {1.0, 0.1, 0.01, 0.001}) {
      values.push_back(power * unit);
      values.push_back(-(power - 1) * unit);
    }
  }
  for (double x : {42949672.95, 42949672.96, 42949672.955, 45035996273704.95, 45035996273704.96,
                   45035996273704.955, 4503599627370495.5})
    values.insert(values.end(), {x, -x});
  std::uniform_int_distribution<long> cents(-100000000, 100000000);
  std::uniform_int_distribution<int> exponent(-12, 40);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 4000; ++i) {
    values.push_back(static_cast<double>(cents(random)) / 100);          // a payroll's amounts
    values.push_back(static_cast<double>(cents(random)) / 1000 + 0.0005);  // ties of cents
    values.push_back(static_cast<double>(cents(random)) / 2 / 100);        // halves of cents
    values.push_back(unit(random) * std::pow(10.0, exponent(random)));     // every magnitude
  }
  return values;
}

// The roundings bit for bit against their rule as it reads, with trunc() and the addition
// of +0 that clears the sign of a zero.
TEST(NumText, RoundingsEqualTheirRule) {
  const auto same = [](double a, double b) {
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
  };
  for (double x : amounts_of_every_kind()) {
    const double cents =
        (x > 0 ? std::trunc(x * 100 + 0.5) / 100 : std::trunc(x * 100 - 0.5) / 100) + 0.0;
    const double euro = (x > 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5)) + 0.0;
    ASSERT_PRED2(same, round_cents(x), cents) << x;
    ASSERT_PRED2(same, round_euro(x), euro) << x;
  }
}

// Keeps the last piece written, to compare an output buffer's amount by amount.
class LastWrite final : public ReportOutput {
 public:
  void write(std::string_view bytes) override { last.assign(bytes); }
  std::string last;
};

// Both formatters, the text of its own and the one put in place into an output buffer (in
// widths on both sides of the run of blanks it pads with in place).
TEST(NumText, AmountTextEqualsTheReferenceFormatter) {
  const int decimal_counts[] = {0, 1, 2, 3, 4, 8, 15, 22, 23, 30, -1, 300};
  std::mt19937 random(7);
  std::uniform_int_distribution<int> width(-2, 40);
  LastWrite out;
  OutputBuffer buffer(out);
  for (double x : amounts_of_every_kind()) {
    for (int decimals : decimal_counts) {
      const int w = width(random);
      const std::string expected = reference_amount_text(x, w, decimals);
      ASSERT_EQ(amount_text(x, w, decimals), expected)
          << std::hexfloat << x << " width " << w << " decimals " << decimals;
      buffer.put_amount(x, w, decimals);
      buffer.flush();
      ASSERT_EQ(out.last, expected) << std::hexfloat << x << " width " << w << " decimals " << decimals;
    }
  }
}

// Every cent from -100000.00 to 100000.00: k / 100 in binary scales back to within far less
// than half a cent of k, so its text is k's digits with the point before the last two.
TEST(NumText, EveryCentOfAPayrollIsWrittenAsItsDigits) {
  LastWrite out;
  OutputBuffer buffer(out);
  for (long k = -10000000; k <= 10000000; ++k) {
    const long magnitude = k < 0 ? -k : k;
    std::string expected = k < 0 ? "-" : "";
    expected += std::to_string(magnitude / 100);
    expected += static_cast<char>('0' + magnitude % 100 / 10);
    expected += static_cast<char>('0' + magnitude % 10);
    expected.insert(expected.size() - 2, ".");
    const double x = static_cast<double>(k) / 100;
    ASSERT_EQ(AmountChars(x, 2).text(), expected) << k;
    buffer.put_amount(x, 12, 2);
    buffer.flush();
    ASSERT_EQ(out.last, std::string(12 - expected.size(), ' ') + expected) << k;
  }
}

TEST(NumText, AmountTextVariants) {
  EXPECT_EQ(amount_text_or_blank(12.5, 8, 2), "   12.50");
  EXPECT_EQ(amount_text_or_blank(0, 5, 2), "     ");
  EXPECT_EQ(amount_text_or_blank(-3, 5, 2), "     ");
  EXPECT_EQ(amount_text_or_blank(std::numeric_limits<double>::quiet_NaN(), 3, 2), "   ");
  EXPECT_EQ(amount_text_with_comma(1234.5, 9, 2), "  1234,50");
  EXPECT_EQ(amount_text_with_comma(-0.5, 0, 1), "-0,5");
}

TEST(NumText, CentsText) {
  struct Case {
    double x;
    int width, decimals;
    std::string expected;
  };
  const Case cases[] = {
      {12.34, 10, 2, "0000001234"},
      {0, 10, 2, "0000000000"},
      {0.07, 6, 2, "000007"},
      {123456789.12, 10, 2, "012345678912"},  // too wide: every digit kept
      {5, 4, 0, "0005"},                       // no decimals, no point to remove
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cents_text(c.x, c.width, c.decimals), c.expected)
        << c.x << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(NumText, Digits) {
  EXPECT_EQ(digits(5, 2), "05");
  EXPECT_EQ(digits(2024, 2), "24");
  EXPECT_EQ(digits(65535, 5), "65535");
  EXPECT_EQ(digits(123, 6), "000123");
  EXPECT_EQ(digits(static_cast<std::uint16_t>(-1), 6), "065535");  // taken as unsigned
  EXPECT_EQ(digits(7, 0), "");
  EXPECT_EQ(digits(7, -1), "");
  EXPECT_EQ(digits32(4000000000u, 10), "4000000000");
  EXPECT_EQ(digits32(123456789, 4), "6789");
}

}  // namespace
}  // namespace payroll
