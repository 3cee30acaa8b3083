// The check of an IBAN of any country of the SEPA transfers, in its electronic form (no
// blanks, capital letters: iban_electronic_form makes it from the paper form a clerk types,
// "GR16 0110 1250 ..."). An IBAN is two capital letters of a country, two check digits and the
// country's account number (BBAN), whose length and the places of its digits and letters are
// fixed per country by the IBAN registry; it is valid when, moved behind the rest with every
// letter written as its number (A = 10 ... Z = 35), it leaves 1 modulo 97. Countries outside
// the SEPA scheme (the EEA states, CH, GB, GI, MC, SM, VA, AD) are refused. Nothing fails.
#pragma once

#include <string>
#include <string_view>

namespace payroll {

/// The first rule an IBAN breaks, in the order they are checked.
enum class IbanFault {
  none,
  unknown_country,      ///< not two letters of a country of the SEPA scheme
  wrong_length,         ///< not the length the country's IBANs have
  misplaced_character,  ///< a letter where a digit belongs or the reverse, or another sign
  wrong_check_digits,   ///< the mod-97 rule fails
};

/// The paper form with its blanks removed and its small letters made capitals.
std::string iban_electronic_form(std::string_view paper);

/// The check of an IBAN in electronic form.
IbanFault iban_fault(std::string_view iban);

/// The mod-97 rule alone, on an IBAN of digits and capital letters: true when it leaves 1.
bool iban_check_digits_agree(std::string_view iban);

}  // namespace payroll
