/*
 * Checks the period and weekday names at the ends of their tables and just outside them. The
 * expected texts are code-page-737 literals, so the comparison is byte for byte.
 */
#include "core/base/names.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(Names, PeriodNames) {
  struct Case {
    int k;
    Program program;
    std::string_view expected;
  };
  // Period 16 appears once for each program, since it is the one whose name differs; 25 and 26
  // stand on either side of the table's end.
  const Case cases[] = {
      {0, Program::permpay, "ΣΥΝΟΛΑ"_cp},
      {1, Program::permpay, "ΙΑΝΟΥΑΡΙΟΣ"_cp},
      {12, Program::subpay, "ΔΕΚΕΜΒΡΙΟΣ"_cp},
      {13, Program::permpay, "ΔΩΡΟ ΠΑΣΧΑ"_cp},
      {15, Program::subpay, "ΕΠΙΔΟΜΑ ΑΔΕΙΑΣ"_cp},
      {16, Program::permpay, "ΤΡΙΜΗΝΟ"_cp},
      {16, Program::subpay, "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ"_cp},
      {20, Program::permpay, "ΕΚΤΑΚΤΕΣ ΑΜΟΙΒ."_cp},
      {21, Program::permpay, "ΔΙΑΦΟΡΕΣ"_cp},
      {25, Program::subpay, "ΔΙΑΦΟΡΕΣ"_cp},
      {26, Program::permpay, "  "},
      {-1, Program::subpay, "  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(period_name(c.k, c.program), c.expected) << c.k;
  }
  // Without a program the permanent staff's name is expected, which fixes the default argument.
  EXPECT_EQ(period_name(16), "ΤΡΙΜΗΝΟ"_cp);
}

TEST(Names, WeekdayNamesAreTenCharacters) {
  EXPECT_EQ(weekday_name(0), "  Κυριακή "_cp);
  EXPECT_EQ(weekday_name(5), " Παρασκευή"_cp);
  EXPECT_EQ(weekday_name(6), "  Σάββατο "_cp);
  // One byte is one character in this code page, so the size is also the printed width.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(weekday_name(k).size(), 10u) << k;
  EXPECT_TRUE(weekday_name(7).empty());
  EXPECT_TRUE(weekday_name(-1).empty());
}

}  // namespace
}  // namespace payroll
