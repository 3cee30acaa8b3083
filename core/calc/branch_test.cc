/*
 * Pins down parse_branch() with one table of branch texts it accepts and one list it refuses. The
 * accepted texts cover the letter pair, the number, the suffix and the blanks between them.
 */
#include "core/calc/branch.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"

namespace payroll {
namespace {

struct BranchCase {
  std::string_view text;
  int category;
  int top_grade;
  bool de1;
};

// In "ΔΕ1/6" the number 1 first gives 17 grades and the supplement; the suffix then replaces only
// the 17 by 16, so de1 stays true.
TEST(BranchTest, CategoryTopGradeAndDe1) {
  const BranchCase cases[] = {
      {"ΠΕ70"_cp, 3, 18, false},
      {"ΠΕ2"_cp, 3, 18, false},
      {"ΠΕ8"_cp, 3, 17, false},
      {"ΠΕ12"_cp, 3, 17, false},
      {"ΠΕ14"_cp, 3, 17, false},
      {"ΠΕ0"_cp, 4, 17, false},
      {"ΤΕ0"_cp, 4, 17, false},
      {"ΤΕ1"_cp, 2, 18, false},
      {"ΥΕ"_cp, 0, 18, false},           // number "2" when empty
      {"ΔΕ1"_cp, 1, 17, true},
      {"ΔΕ2"_cp, 1, 18, false},
      {"ΔΕ1/6"_cp, 1, 16, true},         // the suffix overrides the grade count
      {"ΠΕ70/5"_cp, 3, 17, false},
      {"ΠΕ8/4"_cp, 3, 18, false},
      {"ΠΕ8/7"_cp, 3, 17, false},        // other suffixes leave it
      {"ΠΕ8/"_cp, 3, 17, false},
      {"ΠΕ70/56"_cp, 3, 17, false},      // only the first character after "/"
      {" ΔΕ 1 "_cp, 1, 17, true},        // blanks trimmed around branch and number
      {"ΠΕ+8"_cp, 3, 17, false},         // optional sign
      {"ΠΕ-0"_cp, 4, 17, false},
      {"PE0", 3, 18, false},             // Latin look-alikes fall to category 3
      {"ΔE1"_cp, 3, 18, false},
      {"", 3, 18, false},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(cp737_to_utf8(c.text));
    const Branch b = parse_branch(c.text);
    EXPECT_EQ(b.category, c.category);
    EXPECT_EQ(b.top_grade, c.top_grade);
    EXPECT_EQ(b.de1, c.de1);
  }
}

// Blanks are trimmed at the ends only, so the one inside "1 2" counts as a bad character. A lone
// sign is refused too: the default number 2 is for an empty text, not for a sign without digits.
TEST(BranchTest, NonNumericBranchNumberEndsTheProgramWithCode7) {
  for (std::string_view text : {"ΠΕ7Α"_cp, "ΠΕ-"_cp, "ΠΕ1 2"_cp, "ΠΕ7.5"_cp, "ΔΕ+"_cp}) {
    SCOPED_TRACE(cp737_to_utf8(text));
    try {
      parse_branch(text);
      ADD_FAILURE() << "no ProgramEnd";
    } catch (const ProgramEnd& e) {
      EXPECT_EQ(e.exit_code, 7);
    }
  }
}

}  // namespace
}  // namespace payroll
