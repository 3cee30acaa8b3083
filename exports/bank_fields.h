// The field kinds of the banks' fixed-width payment records: zero-padded numbers, amounts in
// cents, blank-padded texts and dates; and the decimal-number reading used for amounts typed
// or read from a bank list file. Numbers and texts are fitted to their width; an amount that
// does not fit is refused, since a bank must never be sent part of an amount.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date.h"

namespace payroll {

/// n written with exactly `width` digits, leading zeros; a larger number keeps its lowest
/// `width` digits (123456 in 5 digits is 23456).
std::string digits_field(std::uint64_t n, int width);

/// The amount as its number of cents (rounded to cents first) in exactly `width` digits,
/// leading zeros, no sign and no point: 1234.56 in 13 digits is 0000000123456. The field has
/// no sign, so a negative amount is written as zero cents (the readers never pass one). An
/// amount of 10^width cents or more throws BankFileRefused with the amount and the width
/// (100000000.00 in 10 digits); cutting its high digits would send another amount.
std::string cents_field(double amount, int width);

/// The text left-aligned, padded with blanks or cut to exactly `width` characters.
std::string text_field(std::string_view text, int width);

/// Dates of the records: yyyymmdd, yymmdd (last two digits of the year), ddmmyyyy.
std::string date_yyyymmdd(Date d);
std::string date_yymmdd(Date d);
std::string date_ddmmyyyy(Date d);

/// A decimal number as the clerk or the list writes it: an optional sign, digits, and an
/// optional point with more digits ("12", "-0.5", "1234.56", "7."). Anything else (a comma,
/// letters, an exponent, an empty text) is not a number.
std::optional<double> read_decimal(std::string_view text);

}  // namespace payroll
