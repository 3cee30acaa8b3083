#include "core/base/iban.h"

#include <algorithm>

namespace payroll {
namespace {

/// A country's IBAN: its length and its BBAN in the registry's notation without the "!"
/// (fixed length everywhere): "7n16c" is 7 digits then 16 digits or capital letters; "a" is
/// a capital letter.
struct Country {
  std::string_view code;
  std::size_t length;
  std::string_view bban;
};

constexpr Country kCountries[] = {
    {"AD", 24, "8n12c"},    {"AT", 20, "16n"},       {"BE", 16, "12n"},
    {"BG", 22, "4a6n8c"},   {"CH", 21, "5n12c"},     {"CY", 28, "8n16c"},
    {"CZ", 24, "20n"},      {"DE", 22, "18n"},       {"DK", 18, "14n"},
    {"EE", 20, "16n"},      {"ES", 24, "20n"},       {"FI", 18, "14n"},
    {"FR", 27, "10n11c2n"}, {"GB", 22, "4a14n"},     {"GI", 23, "4a15c"},
    {"GR", 27, "7n16c"},    {"HR", 21, "17n"},       {"HU", 28, "24n"},
    {"IE", 22, "4a14n"},    {"IS", 26, "22n"},       {"IT", 27, "1a10n12c"},
    {"LI", 21, "5n12c"},    {"LT", 20, "16n"},       {"LU", 20, "3n13c"},
    {"LV", 21, "4a13c"},    {"MC", 27, "10n11c2n"},  {"MT", 31, "4a5n18c"},
    {"NL", 18, "4a10n"},    {"NO", 15, "11n"},       {"PL", 28, "24n"},
    {"PT", 25, "21n"},      {"RO", 24, "4a16c"},     {"SE", 24, "20n"},
    {"SI", 19, "15n"},      {"SK", 24, "20n"},       {"SM", 27, "1a10n12c"},
    {"VA", 22, "18n"},
};

bool digit(char c) { return c >= '0' && c <= '9'; }
bool capital(char c) { return c >= 'A' && c <= 'Z'; }

bool fits(char c, char kind) {
  switch (kind) {
    case 'n': return digit(c);
    case 'a': return capital(c);
    default: return digit(c) || capital(c);  // 'c'
  }
}

/// Whether the BBAN has the digits and letters where the country's notation puts them.
bool bban_fits(std::string_view bban, std::string_view notation) {
  std::size_t at = 0;
  std::size_t count = 0;
  for (char c : notation) {
    if (digit(c)) {
      count = count * 10 + static_cast<std::size_t>(c - '0');
      continue;
    }
    for (; count > 0; --count, ++at)
      if (at >= bban.size() || !fits(bban[at], c)) return false;
  }
  return at == bban.size();
}

const Country* find_country(std::string_view iban) {
  if (iban.size() < 2) return nullptr;
  for (const Country& c : kCountries)
    if (iban.substr(0, 2) == c.code) return &c;
  return nullptr;
}

}  // namespace

std::string iban_electronic_form(std::string_view paper) {
  std::string out;
  for (char c : paper) {
    if (c == ' ') continue;
    out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

bool iban_check_digits_agree(std::string_view iban) {
  if (iban.size() < 4) return false;
  // The first four characters move to the end; each letter counts as two digits (A = 10).
  // The remainder is carried digit by digit, so no number grows past four digits.
  const std::string moved = std::string(iban.substr(4)) + std::string(iban.substr(0, 4));
  int r = 0;
  for (char c : moved) {
    if (digit(c)) {
      r = (r * 10 + (c - '0')) % 97;
    } else if (capital(c)) {
      r = (r * 100 + (c - 'A' + 10)) % 97;
    } else {
      return false;
    }
  }
  return r == 1;
}

IbanFault iban_fault(std::string_view iban) {
  const Country* country = find_country(iban);
  if (country == nullptr) return IbanFault::unknown_country;
  if (iban.size() != country->length) return IbanFault::wrong_length;
  if (!digit(iban[2]) || !digit(iban[3]) || !bban_fits(iban.substr(4), country->bban))
    return IbanFault::misplaced_character;
  return iban_check_digits_agree(iban) ? IbanFault::none : IbanFault::wrong_check_digits;
}

}  // namespace payroll
