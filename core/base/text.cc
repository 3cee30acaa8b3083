/*
 * Builds padded, trimmed and split texts and matches typed names, counting one byte as one
 * character, so byte counts serve as widths. The trims copy the views cut inline in the header,
 * and the name match rests on the split at the first blank.
 */
#include "core/base/text.h"

#include <algorithm>

#include "core/base/cp737.h"

namespace payroll {

std::string upper_text(std::string_view t) {
  std::string out(t);
  for (char& c : out) c = upper(c);
  return out;
}

std::string capitalise(std::string_view t) {
  std::string out(t);
  if (!out.empty()) out[0] = upper(out[0]);
  return out;
}

std::string trim_right(std::string_view t) { return std::string(trim_right_view(t)); }

std::string trim_left(std::string_view t) { return std::string(trim_left_view(t)); }

// The test comes before the cast, since a negative n would become a huge length.
std::string blanks(int n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

std::string pad(std::string_view t, int width, char mode) {
  if (width <= 0) return {};
  // Never negative: a text longer than width gives 0, and the final cut shortens it.
  const int gap = width - static_cast<int>(std::min<std::size_t>(t.size(), width));
  const char m = upper(mode);
  std::string out;
  if (m == 'C' || m == 'K' || m == "Κ"_cp[0]) {
    out = blanks(gap / 2) + std::string(t) + blanks(gap - gap / 2);
  } else if (m == 'A' || m == 'L' || m == "Α"_cp[0]) {
    out = std::string(t) + blanks(gap);
  } else if (m == 'D' || m == 'R' || m == "Δ"_cp[0]) {
    out = blanks(gap) + std::string(t);
  } else {
    out = std::string(t);
  }
  // The min keeps resize from lengthening an unpadded text with NUL bytes: ABC at width 8 in mode
  // x stays ABC.
  out.resize(std::min<std::size_t>(out.size(), width));
  return out;
}

std::string spread(std::string_view t) {
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i > 0) out += ' ';
    out += t[i];
  }
  return out;
}

FirstWord split_first_word(std::string_view t) {
  t = t.substr(0, kTrimLength);
  std::size_t blank = t.find(' ');
  if (blank == std::string_view::npos) return {std::string(t), {}};
  return {std::string(t.substr(0, blank)), std::string(t.substr(blank + 1))};
}

bool name_match(std::string_view name, std::string_view a, std::string_view b) {
  const FirstWord parts = split_first_word(name);
  // An empty first word or rest matches anything: every text starts with the empty text.
  const bool first_ok = a.starts_with(parts.first) || name == "ΟΛΑ"_cp;
  // " ΓΙ" has an empty first word, so b alone decides; "ΟΛΑ ΝΙ" is not exactly ΟΛΑ, so its first
  // word must still begin a.
  return first_ok && b.starts_with(parts.rest);
}

std::string_view yes_no_text(bool flag) { return flag ? "ναι"_cp : "οχι"_cp; }

}  // namespace payroll
