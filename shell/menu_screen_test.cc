#include "shell/menu_screen.h"

#include <gtest/gtest.h>

#include "ui/screen_testing.h"

namespace payroll {
namespace {

TEST(MenuScreenTest, PayrollMenuLayout) {
  TestScreen t;
  SettingsLines lines{"ORG", "", "", "", "", "", ""};
  draw_menu_screen(t.screen, MenuKind::payroll, make_settings(lines, "SIG", {}),
                   "1ο ΔΗΜΟΤΙΚΟ   "_cp);
  EXPECT_EQ(t.text(1, 1, 5), " ORG ");
  EXPECT_EQ(t.text(1, 2, 1), "╔");
  EXPECT_EQ(t.text(80, 5, 1), "╝");
  // "  Μ Ι Σ Θ Ο Δ Ο Σ Ι Α  " is 23 wide: on the 80-wide frame it starts at column 29.
  EXPECT_EQ(t.text(28, 2, 25), "═  Μ Ι Σ Θ Ο Δ Ο Σ Ι Α  ═");
  EXPECT_EQ(t.attr(31, 2), kColourScheme.title);
  EXPECT_EQ(t.text(2, 2, 13), "1ο ΔΗΜΟΤΙΚΟ══");
  EXPECT_EQ(t.attr(2, 2), kColourScheme.title);
  EXPECT_EQ(t.text(5, 3, 22), "Αρχείο          Μισθοδ");
  EXPECT_EQ(t.text(4, 4, 28), " εκπαιδευτικών   καταστάσεις");
  EXPECT_EQ(t.text(65, 4, 8), "εργασιών");  // inside item 5 (columns 64-78)
  EXPECT_EQ(t.attr(5, 3), kColourScheme.normal);
}

TEST(MenuScreenTest, RegisterMenuLayout) {
  TestScreen t;
  draw_menu_screen(t.screen, MenuKind::register_menu, make_settings({}, "", {}), "");
  EXPECT_EQ(t.text(32, 2, 17), "═  Μ Η Τ Ρ Ω Ο  ═");
  EXPECT_EQ(t.text(3, 3, 14), "   Διαχείριση ");
  EXPECT_EQ(t.text(3, 4, 10), "   μητρώου");
  EXPECT_EQ(t.text(68, 4, 8), "Εργασιών");
}

}  // namespace
}  // namespace payroll
