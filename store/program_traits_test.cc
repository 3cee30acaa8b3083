#include "store/program_traits.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(ProgramTraits, TheOtherProgramsStaffLineBecomesThisProgramsOwn) {
  EXPECT_EQ(banner_staff_line("ΜΟΝΙΜΩΝ"_cp, Program::subpay), "ΑΝΑΠΛΗΡΩΤΩΝ"_cp);
  EXPECT_EQ(banner_staff_line("ΑΝΑΠΛΗΡΩΤΩΝ "_cp, Program::permpay), "ΜΟΝΙΜΩΝ"_cp);
  EXPECT_EQ(banner_staff_line("ΜΟΝΙΜΩΝ"_cp, Program::permpay), "ΜΟΝΙΜΩΝ"_cp);
  EXPECT_EQ(banner_staff_line("ΠΡΟΣΩΠΙΚΟΥ"_cp, Program::subpay), "ΠΡΟΣΩΠΙΚΟΥ"_cp);  // the office's
}

// A program's catalogue names every item of its results vector and register slots; subpay's
// has no staff-kind variant, and both name the overtime slots' first items.
TEST(ProgramTraits, EachCatalogueHasTheProgramsItems) {
  for (const Program program : {Program::permpay, Program::subpay}) {
    const ProgramTraits& t = traits(program);
    EXPECT_EQ(t.catalogue({}).item_count(), t.item_count) << t.name;
    EXPECT_EQ(t.catalogue({.overtime = true}).item_name(0), "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ"_cp) << t.name;
  }
  EXPECT_EQ(traits(Program::subpay).catalogue({.administrative = true}).item_name(6),
            traits(Program::subpay).catalogue({}).item_name(6));
}

}  // namespace
}  // namespace payroll
