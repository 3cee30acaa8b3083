// Text helpers of the screens, printouts and files. Every text is code-page-737 bytes; the
// letter rules are those of upper() in cp737.h. No helper fails: out-of-range widths and
// counts give empty or unpadded results as stated per function.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace payroll {

/// Longest text the trim and split helpers look at; longer input is cut first.
inline constexpr std::size_t kTrimLength = 80;

/// upper() on every character.
std::string upper_text(std::string_view t);

/// upper() on the first character only.
std::string capitalise(std::string_view t);

/// t cut to 80 characters, then its trailing blanks removed. Inline, like the left trim:
/// the pay computation trims every employee's branch.
inline std::string_view trim_right_view(std::string_view t) {
  t = t.substr(0, kTrimLength);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

/// The same as a string.
std::string trim_right(std::string_view t);

/// t cut to 80 characters, then its leading blanks removed.
inline std::string_view trim_left_view(std::string_view t) {
  t = t.substr(0, kTrimLength);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  return t;
}

/// The same as a string.
std::string trim_left(std::string_view t);

/// True when `t` holds `part`. Inline and without the library's search call: the texts the
/// pay computation searches (a record's marker letters) are a few characters long.
inline bool contains(std::string_view t, std::string_view part) {
  return std::search(t.begin(), t.end(), part.begin(), part.end()) != t.end();
}

/// n blanks; none when n <= 0.
std::string blanks(int n);

/// t padded to `width` by `mode`, compared after upper(): C, K or Κ centre (the odd blank
/// goes right), A, L or Α left-align, D, R or Δ right-align, any other letter no padding.
/// The result is then cut to `width` characters (empty when width <= 0).
std::string pad(std::string_view t, int width, char mode);

/// A blank after every character but the last: ΜΗΤΡΩΟ becomes Μ Η Τ Ρ Ω Ο.
std::string spread(std::string_view t);

/// The two parts of a text split at its first blank.
struct FirstWord {
  std::string first;  ///< the characters before the first blank (the whole text when none)
  std::string rest;   ///< the characters after the first blank (empty when none)
};

/// t (cut to 80) split at its first blank; a text without blanks is all first word.
FirstWord split_first_word(std::string_view t);

/// Search of employees by "surname firstname" typed as `name`: with w its first word and r
/// the rest, true when (a starts with w, or w is empty, or name is "ΟΛΑ") and (r is empty or
/// b starts with r).
bool name_match(std::string_view name, std::string_view a, std::string_view b);

/// "ναι" or "οχι".
std::string_view yes_no_text(bool flag);

}  // namespace payroll
