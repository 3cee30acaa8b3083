// Checks of the identifiers on an employee record (bank account, tax number, social-security
// number), used by the records check report. Each takes the field as stored, trimmed of blanks
// on both sides first; a non-digit character makes the identifier invalid. No check fails.
#pragma once

#include <string_view>

namespace payroll {

/// The 25 characters of a Greek IBAN after "GR" (two check digits, then 23 digits): valid
/// when the check digits agree with the mod-97 rule of the IBAN.
bool iban_valid(std::string_view t);

/// A 9-digit tax number whose last digit is the check digit of the first eight.
bool tax_number_valid(std::string_view t);

/// An 11-digit social-security number: the first six digits a valid day, month and two-digit
/// year, and the digits passing the Luhn rule.
bool social_security_number_valid(std::string_view t);

}  // namespace payroll
