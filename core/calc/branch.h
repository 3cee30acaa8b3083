// The staff category and grade count read from an employee's `branch` text ("ΠΕ70",
// "ΔΕ1/6", ...). A branch number that is not an integer ends the program: ProgramEnd{7}
// ("Λάθος Κλάδος").
#pragma once

#include <string_view>

namespace payroll {

/// Category of the pay rules: 0 ΥΕ, 1 ΔΕ, 2 ΤΕ, 3 ΠΕ (and every other letter pair),
/// 4 ΠΕ or ΤΕ with branch number 0, 5 reserved (no branch gives it; the tables carry it).
struct Branch {
  int category = 3;
  int top_grade = 18;  // number of salary grades of the category: 16, 17 or 18
  bool de1 = false;    // branch ΔΕ1: the teaching-staff category supplement applies
};

/// `text` is the record's cp737 `branch`.
Branch parse_branch(std::string_view text);

}  // namespace payroll
