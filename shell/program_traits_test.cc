/*
 * Checks the banner line in four cases: the other program's staff in both directions, the
 * program's own, and a free text.
 */
#include "shell/program_traits.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(ProgramTraits, TheOtherProgramsStaffLineBecomesThisProgramsOwn) {
  EXPECT_EQ(banner_staff_line("ΜΟΝΙΜΩΝ"_cp, Program::subpay), "ΑΝΑΠΛΗΡΩΤΩΝ"_cp);
  // The trailing blank must not prevent the match.
  EXPECT_EQ(banner_staff_line("ΑΝΑΠΛΗΡΩΤΩΝ "_cp, Program::permpay), "ΜΟΝΙΜΩΝ"_cp);
  EXPECT_EQ(banner_staff_line("ΜΟΝΙΜΩΝ"_cp, Program::permpay), "ΜΟΝΙΜΩΝ"_cp);
  EXPECT_EQ(banner_staff_line("ΠΡΟΣΩΠΙΚΟΥ"_cp, Program::subpay), "ΠΡΟΣΩΠΙΚΟΥ"_cp);  // the office's
}

}  // namespace
}  // namespace payroll
