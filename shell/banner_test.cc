/*
 * Draws both pieces on a test screen and reads characters and attributes back, which pins the
 * positions the drawing code holds as plain numbers.
 */
#include "shell/banner.h"

#include <gtest/gtest.h>

#include "ui/screen_testing.h"

namespace payroll {
namespace {

Settings sample_settings() {
  SettingsLines lines{"ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ", "ΜΙΣΘΟΔΟΣΙΑ", "ΜΟΝΙΜΩΝ", "", "1.0", "", "14"};
  // The literals are UTF-8, while the settings hold CP737, where one byte is one column and
  // padding counts letters.
  for (auto& l : lines) l = utf8_to_cp737(l);
  return make_settings(lines, "Εκκαθάριση Μισθών"_cp, version_texts({2024, 3, 5, 9, 7}));
}

TEST(BannerTest, TopBarInTheHighlightColour) {
  TestScreen t;
  draw_top_bar(t.screen, sample_settings());
  EXPECT_EQ(t.text(1, 1, 21), " ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ ");
  // 78 - 19 = 59 columns hold the right-aligned signature: it ends at column 79.
  EXPECT_EQ(t.text(62, 1, 19), " Εκκαθάριση Μισθών ");
  EXPECT_EQ(t.attr(1, 1), kColourScheme.highlight);
  EXPECT_EQ(t.attr(80, 1), kColourScheme.highlight);
}

TEST(BannerTest, FramesTextsAndAttribution) {
  TestScreen t;
  t.screen.set_attr(0x1B);
  draw_banner(t.screen, sample_settings());
  // Opposite corners of the outermost frame, i = 5: (30 - 10, 12 - 5) and (49 + 10, 15 + 5).
  EXPECT_EQ(t.text(20, 7, 1), "╔");
  EXPECT_EQ(t.text(59, 20, 1), "╝");
  EXPECT_EQ(t.text(28, 11, 24), "╔══════════════════════╗");
  EXPECT_EQ(t.text(28, 12, 24), "║      ΜΙΣΘΟΔΟΣΙΑ      ║");
  EXPECT_EQ(t.text(30, 13, 20), "      ΜΟΝΙΜΩΝ       ");
  EXPECT_EQ(t.text(30, 14, 20), "════════════════════");
  // The stamp has 16 characters, so centring it in 20 leaves two blanks on either side.
  EXPECT_EQ(t.text(30, 15, 20), "  ver. 03.05.09:07  ");
  EXPECT_EQ(t.text(27, 18, 26), "(C) 2024 Εκκαθάριση Μισθών");
  EXPECT_EQ(t.attr(30, 12), 0x1B);
}

}  // namespace
}  // namespace payroll
