// The start-up access code as line 6 of the settings file keeps it: empty for no code, else
// "<L> <hash>": L is how many keys the clerk types, the hash (store/secret.h) covers the
// code in capitals cut to the 8 characters that the typed text keeps. A line of any other
// form is a code that nothing matches, so a damaged line locks the program rather than
// opening it.
#pragma once

#include <string>
#include <string_view>

namespace payroll {

struct AccessCode {
  int length = 0;    // keys to read; 0 = no code, the program starts without asking
  std::string hash;  // empty with length > 0: nothing matches
  bool none() const { return length == 0; }
};

/// The typed text keeps at most this many characters; longer codes compare their first 8.
inline constexpr int kAccessCodeKept = 8;

AccessCode parse_access_code(std::string_view line);
/// The line for `code` (code-page-737 text; capitals are taken, as the clerk's keys are).
/// An empty code gives the empty line. Codes longer than 255 throw std::invalid_argument.
std::string access_code_line(std::string_view code);
/// True when `typed` (the upper-cased keys, at most 8) is the code.
bool access_code_accepts(const AccessCode& code, std::string_view typed);

}  // namespace payroll
