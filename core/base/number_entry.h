// Turning the text of an entry field into a number, independent of the C locale.
// Integer, whole-number and amount fields take the longest leading part of the text that is
// a number and ignore the rest ("12a" -> 12, "1.2.3" -> 1.2, "" or "-" -> 0); a value outside
// the 16-bit range is clamped to the nearest end (integer "40000" -> 32767, whole number
// "70000" -> 65535). Numbered choices need the whole text to convert.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payroll {

/// Optional sign and digits from the start of the text, clamped to -32768..32767.
std::int16_t integer_from_text(std::string_view text);
/// Digits from the start of the text, clamped to 0..65535 (a sign gives 0).
std::uint16_t whole_number_from_text(std::string_view text);
/// Optional sign, digits, an optional "." and digits from the start of the text, "." as the
/// decimal point whatever the locale.
double amount_from_text(std::string_view text);
/// The text as a whole as a signed integer (optional sign, at least one digit, nothing
/// after); nothing when it does not convert completely or leaves the 32-bit range.
std::optional<int> exact_integer_from_text(std::string_view text);
/// The amount field's text made whole: "0" after a trailing "." (so "" becomes "0"), "0" in
/// front of a leading ".".
std::string complete_amount_text(std::string_view text);

}  // namespace payroll
