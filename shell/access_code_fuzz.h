// Fuzz body of the access-code line (line 6 of the settings file): any line reads without
// fault; a line of blanks is no code, every other line a code of 1 to 255 keys whose hash
// is either the line's text after "<length> " (a "$..." hash text) or empty, which nothing
// matches. No hash is computed here: the parse alone decides what the start-up asks.
#pragma once

#include <string>

#include "core/base/fuzz_support.h"
#include "shell/access_code.h"

namespace payroll {

inline void fuzz_access_code(FuzzInput data) {
  const std::string_view line = fuzz_text(data);
  const AccessCode code = parse_access_code(line);
  const bool blank = line.find_first_not_of(' ') == std::string_view::npos;
  fuzz_require(code.none() == blank, "only a line of blanks is no code");
  if (blank) {
    fuzz_require(code.hash.empty() && access_code_accepts(code, "ANY"), "no code lets anyone in");
    return;
  }
  fuzz_require(code.length >= 1 && code.length <= 255, "a code has 1 to 255 keys");
  if (code.hash.empty()) {
    fuzz_require(!access_code_accepts(code, ""), "a damaged line lets nobody in");
    return;
  }
  // The keys are counted in decimal digits before the first blank (leading zeros allowed).
  const std::string_view count = line.substr(0, line.find(' '));
  fuzz_require(count.find_first_not_of("0123456789") == std::string_view::npos &&
                   std::stoi(std::string(count)) == code.length,
               "the length is the number before the first blank");
  fuzz_require(code.hash.front() == '$' && code.hash.back() != ' ', "a hash is a trimmed $ text");
  fuzz_require(line.substr(count.size() + 1).starts_with(code.hash),
               "the hash is the text after the length");
}

}  // namespace payroll
