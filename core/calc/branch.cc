#include "core/calc/branch.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"

namespace payroll {
namespace {

constexpr int kBadBranchExit = 7;

std::string_view trim_blanks(std::string_view t) { return trim_left_view(trim_right_view(t)); }

// The branch number: an optional sign and decimal digits, "2" when empty.
int branch_number(std::string_view t) {
  if (t.empty()) return 2;
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) throw ProgramEnd{kBadBranchExit};
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') throw ProgramEnd{kBadBranchExit};
    n = n * 10 + (c - '0');  // at most six characters: no overflow
  }
  return negative ? -n : n;
}

}  // namespace

Branch parse_branch(std::string_view text) {
  std::string_view branch = text;
  std::string_view suffix;
  // Searched by hand: a library search is a call for the few characters of a branch.
  if (auto slash = std::find(text.begin(), text.end(), '/'); slash != text.end()) {
    branch = std::string_view(text.begin(), slash);
    suffix = std::string_view(slash + 1, text.end()).substr(0, 1);
  }
  const std::string_view trimmed = trim_blanks(branch);
  const std::string_view letters = trimmed.substr(0, 2);
  const int number = branch_number(trim_blanks(trimmed.substr(letters.size())));

  Branch b;
  if (letters == "ΥΕ"_cp) {
    b.category = 0;
  } else if (letters == "ΔΕ"_cp) {
    b.category = 1;
    if (number == 1) {
      b.top_grade = 17;
      b.de1 = true;
    }
  } else if (letters == "ΤΕ"_cp) {
    b.category = 2;
    if (number == 0) {
      b.category = 4;
      b.top_grade = 17;
    }
  } else if (letters == "ΠΕ"_cp) {
    if (number == 8 || number == 12 || number == 14) b.top_grade = 17;
    if (number == 0) {
      b.category = 4;
      b.top_grade = 17;
    }
  }
  // Only these suffixes change the grade count; any other leaves it as it is.
  if (suffix == "4") b.top_grade = 18;
  if (suffix == "5") b.top_grade = 17;
  if (suffix == "6") b.top_grade = 16;
  return b;
}

}  // namespace payroll
