/*
 * Turns a code into its stored line and back, and compares typed keys with the parsed value.
 * Parsing prepares a locked value early and returns it from each failed check, so only a blank
 * line means no code.
 */
#include "store/access_code.h"

#include <charconv>
#include <stdexcept>

#include "core/base/text.h"
#include "store/secret.h"

namespace payroll {

AccessCode parse_access_code(std::string_view line) {
  // Not trim_right of the text helpers: that one cuts at 80 and the hash is longer.
  std::string trimmed(line.substr(0, line.find_last_not_of(' ') + 1));
  // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing is kept.
  if (trimmed.empty()) return {};
  AccessCode locked{kAccessCodeKept, ""};
  auto blank = trimmed.find(' ');
  if (blank == std::string::npos) return locked;
  int length = 0;
  auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + blank, length);
  // The number must end exactly at the blank: "6x $..." stops at the x and locks.
  if (ec != std::errc{} || end != trimmed.data() + blank || length < 1 || length > 255)
    return locked;
  std::string hash = trimmed.substr(blank + 1);
  if (hash.empty() || hash.front() != '$') return locked;
  return {length, hash};
}

std::string access_code_line(std::string_view code) {
  if (code.empty()) return "";
  if (code.size() > 255) throw std::invalid_argument("access code longer than 255 characters");
  std::string kept = upper_text(code).substr(0, kAccessCodeKept);
  return std::to_string(code.size()) + " " + hash_secret(kept);
}

bool access_code_accepts(const AccessCode& code, std::string_view typed) {
  if (code.none()) return true;
  return secret_matches(code.hash, typed);
}

}  // namespace payroll
