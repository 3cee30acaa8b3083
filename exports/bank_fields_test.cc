#include "exports/bank_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
  EXPECT_EQ(cents_field(123456789.01, 10), "2345678901");
  EXPECT_EQ(cents_field(-5, 4), "0000");               // no sign in the field
}

TEST(BankFields, TextsAndDates) {
  EXPECT_EQ(text_field("ABC", 5), "ABC  ");
  EXPECT_EQ(text_field("ABCDEF", 3), "ABC");
  EXPECT_EQ(text_field("", 2), "  ");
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
  const std::vector<Case> cases = {
      {"12", 12},       {"-0.5", -0.5}, {"1234.56", 1234.56}, {"7.", 7},  {"+3", 3},
      {".5", 0.5},      {"", {}},       {"12,a", {}},         {"1,5", {}}, {"1e5", {}},
      {"1.2.3", {}},    {"-", {}},      {".", {}},            {" 12", {}}, {"inf", {}},
      {"nan", {}},      {"0x10", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    std::optional<double> got = read_decimal(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.value);
    }
  }
}

}  // namespace
}  // namespace payroll
