// Fuzz body of the branch parser over every text the record's `branch` field can hold (up
// to 6 characters): it gives a category 0 to 4 with 16, 17 or 18 grades (the ΔΕ1 supplement
// only for ΔΕ), or ends the program with "Λάθος Κλάδος" (ProgramEnd{7}) and nothing else.
// A suffix "/4", "/5" or "/6" sets the grades to 18, 17 or 16 whatever the branch.
#pragma once

#include "core/base/failure.h"
#include "core/base/fuzz_support.h"
#include "core/calc/branch.h"

namespace payroll {

inline void fuzz_branch(FuzzInput data) {
  const std::string_view text = fuzz_text(data).substr(0, 6);
  Branch b;
  try {
    b = parse_branch(text);
  } catch (const ProgramEnd& end) {
    fuzz_require(end.exit_code == 7, "a bad branch ends the program with exit code 7");
    return;
  }
  fuzz_require(b.category >= 0 && b.category <= 4, "a category is 0 to 4");
  fuzz_require(b.top_grade >= 16 && b.top_grade <= 18, "a category has 16 to 18 grades");
  fuzz_require(!b.de1 || b.category == 1, "only ΔΕ has the ΔΕ1 supplement");
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos && slash + 1 < text.size()) {
    const char suffix = text[slash + 1];
    if (suffix >= '4' && suffix <= '6')
      fuzz_require(b.top_grade == 18 - (suffix - '4'), "the suffix sets the grades");
  }
}

}  // namespace payroll
