#include "core/base/checks.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace {

struct Case {
  std::string text;
  bool valid;
};

// GR16 0110 1250 0000 0001 2300 695 is a valid Greek IBAN; the field holds it without "GR".
TEST(Checks, Iban) {
  const Case cases[] = {
      {"1601101250000000012300695", true},
      {"  1601101250000000012300695  ", true},  // blanks on either side do not count
      {"1601101250000000012300696", false},     // one digit changed
      {"1601101250000000013200695", false},     // two digits swapped
      {"1701101250000000012300695", false},     // wrong check digits
      {"160110125000000001230069", false},      // 24 digits
      {"16011012500000000123006950", false},    // 26 digits
      {"16011012500000000123 0695", false},     // a blank inside
      {"1601101250000000012300A95", false},     // a letter
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(iban_valid(c.text), c.valid) << '"' << c.text << '"';
}

// 1x256 + 2x128 + 3x64 + 4x32 + 5x16 + 6x8 + 7x4 + 8x2 = 1004, mod 11 = 3: 123456783.
// 5x2 = 10, mod 11 = 10, mod 10 = 0: 000000050.
TEST(Checks, TaxNumber) {
  const Case cases[] = {
      {"123456783", true},
      {" 123456783 ", true},
      {"000000050", true},
      {"123456784", false},
      {"213456783", false},
      {"000000051", false},
      {"12345678", false},
      {"1234567830", false},
      {"12345678X", false},
      {"-23456783", false},
  };
  for (const auto& c : cases) EXPECT_EQ(tax_number_valid(c.text), c.valid) << '"' << c.text << '"';
}

// Luhn sums worked by hand, e.g. 1503850123c: 1+0+8+0+2 plus the doubled 5,3,5,1,3 as digit
// sums 1+6+1+2+6, 27 + c divisible by 10 gives c = 3.
TEST(Checks, SocialSecurityNumber) {
  const Case cases[] = {
      {"15038501233", true},
      {" 15038501233\t", false},  // only blanks are trimmed
      {"  15038501233 ", true},
      {"31018501234", true},    // day 31 is read as 30
      {"15038501234", false},   // Luhn fails
      {"15138501232", false},   // Luhn holds, month 13
      {"00018501239", false},   // Luhn holds, day 0
      {"1503850123", false},    // 10 digits
      {"150385012330", false},  // 12 digits
      {"1503850123A", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(social_security_number_valid(c.text), c.valid) << '"' << c.text << '"';
}

}  // namespace
}  // namespace payroll
