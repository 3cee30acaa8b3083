/*
 * Pins the exact output of the record fields and the limits of the number reader. Field results
 * are compared as whole strings, so padding, cutting and rounding are all checked at once.
 * Refusals and number reading run through case tables, where each row is an input with its
 * expected message or value.
 */
#include "exports/bank_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "exports/bank_refusal.h"

namespace payroll {
namespace {

TEST(BankFields, NumbersKeepTheirLowestDigits) {
  EXPECT_EQ(digits_field(12, 7), "0000012");
  EXPECT_EQ(digits_field(0, 3), "000");
  EXPECT_EQ(digits_field(123456, 5), "23456");
  EXPECT_EQ(cents_field(1234.56, 13), "0000000123456");
  EXPECT_EQ(cents_field(1234.56, 10), "0000123456");
  EXPECT_EQ(cents_field(0.20, 10), "0000000020");
  EXPECT_EQ(cents_field(2.345, 5), "00235");           // rounded to cents first
  EXPECT_EQ(cents_field(99999999.99, 10), "9999999999");  // the widest that fits
  EXPECT_EQ(cents_field(-5, 4), "0000");               // no sign in the field
}

TEST(BankFields, AnAmountWiderThanItsFieldIsRefused) {
  // 10^width cents no longer fit; 99.995 rounds up to 100.00 first.
  struct Case {
    double amount;
    int width;
    std::string message;
  };
  // Each row lies at or above its limit of 10^width cents: 100000000.00 is 10^10 cents, one more
  // than ten digits can show.
  const std::vector<Case> cases = {
      {100000000.00, 10, "Το ποσό 100000000.00 δε χωράει στο αρχείο της τράπεζας (10 ψηφία)"},
      {123456789.01, 10, "Το ποσό 123456789.01 δε χωράει στο αρχείο της τράπεζας (10 ψηφία)"},
      {99.995, 4, "Το ποσό 100.00 δε χωράει στο αρχείο της τράπεζας (4 ψηφία)"},
      {10000000000000.00, 15, "Το ποσό 10000000000000.00 δε χωράει στο αρχείο της τράπεζας (15 ψηφία)"},
  };
  for (const Case& c : cases) {
    try {
      // The returned text is ignored; only the exception counts. ADD_FAILURE records a missing one
      // and lets the remaining rows run.
      cents_field(c.amount, c.width);
      ADD_FAILURE() << c.message;
    } catch (const BankFileRefused& e) {
      // The exception text is in code page 737, while the expected literals here are UTF-8.
      EXPECT_EQ(cp737_to_utf8(e.what()), c.message);
    }
  }
}

TEST(BankFields, TextsAndDates) {
  EXPECT_EQ(text_field("ABC", 5), "ABC  ");
  EXPECT_EQ(text_field("ABCDEF", 3), "ABC");
  EXPECT_EQ(text_field("", 2), "  ");
  // A one-digit day and month show the zero padding, and their different values show the order of
  // the parts.
  Date d{5, 3, 2025};
  EXPECT_EQ(date_yyyymmdd(d), "20250305");
  EXPECT_EQ(date_yymmdd(d), "250305");
  EXPECT_EQ(date_ddmmyyyy(d), "05032025");
}

TEST(BankFields, ReadDecimal) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // A point may end or begin the number, but at least one digit is required, so "." and "-" fail.
  // Blanks are not skipped.
  const std::vector<Case> cases = {
      {"12", 12},       {"-0.5", -0.5}, {"1234.56", 1234.56}, {"7.", 7},  {"+3", 3},
      {".5", 0.5},      {"", {}},       {"12,a", {}},         {"1,5", {}}, {"1e5", {}},
      {"1.2.3", {}},    {"-", {}},      {".", {}},            {" 12", {}}, {"inf", {}},
      {"nan", {}},      {"0x10", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    std::optional<double> got = read_decimal(c.text);
    // Stops the test on a mismatch, so that *c.value below is read only when it holds a value.
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.value);
    }
  }
}

}  // namespace
}  // namespace payroll
