#include "core/base/checks.h"

#include <algorithm>
#include <string>

#include "core/base/dates.h"
#include "core/base/iban.h"
#include "core/base/text.h"

namespace payroll {
namespace {

/// True when t has exactly `length` characters, all of them digits.
bool digits_only(const std::string& t, std::size_t length) {
  return t.size() == length &&
         std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string trimmed(std::string_view t) { return trim_left(trim_right(t)); }

int digit(char c) { return c - '0'; }

}  // namespace

bool iban_valid(std::string_view t) {
  std::string iban = trimmed(t);
  // The record's form takes digits only, though a Greek account number may hold letters.
  return digits_only(iban, 25) && iban_check_digits_agree("GR" + iban);
}

bool tax_number_valid(std::string_view t) {
  std::string number = trimmed(t);
  if (!digits_only(number, 9)) return false;
  // The first eight digits weighted by 2^8 .. 2^1, mod 11; a remainder of 10 gives check 0.
  long v = digit(number[0]);
  for (int i = 1; i < 8; ++i) v = v * 2 + digit(number[i]);
  return (v * 2) % 11 % 10 == digit(number[8]);
}

bool social_security_number_valid(std::string_view t) {
  std::string number = trimmed(t);
  if (!digits_only(number, 11)) return false;
  // The number begins with the holder's birth date, DDMMYY.
  std::string birth = number.substr(0, 2) + "/" + number.substr(2, 2) + "/" + number.substr(4, 2);
  if (!parse_date(birth).valid) return false;
  // Luhn: every second digit from the left doubled; adding the tens of a doubled digit once
  // more gives its digit sum modulo 10.
  int sum = 0;
  for (int i = 0; i < 11; ++i) {
    int e = digit(number[i]) * (i % 2 == 1 ? 2 : 1);
    sum += e + e / 10;
  }
  return sum % 10 == 0;
}

}  // namespace payroll
