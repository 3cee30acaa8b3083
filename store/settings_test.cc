/*
 * Checks the texts derived from the settings lines and the program's time stamp, with the widths
 * of the top bar and banners, and the fallback for an unusable number of employees per page.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

constexpr std::string_view kSignature = "SIGNATURE-17-CHAR";

TEST(SettingsTest, VersionTextsOfAProgramFile) {
  VersionTexts v = version_texts({2024, 3, 5, 9, 7});
  EXPECT_EQ(v.version_year, "(C) 2024");
  EXPECT_EQ(v.version_stamp, " ver. 03.05.09:07");
  EXPECT_EQ(version_texts({2025, 12, 31, 23, 59}).version_stamp, " ver. 12.31.23:59");
}

TEST(SettingsTest, DerivedTexts) {
  SettingsLines lines{"ORG", "  BANNER ONE   ", "TWO", "ignored", "2.5  ", "", "20"};
  Settings s = make_settings(lines, kSignature, version_texts({2024, 3, 5, 9, 7}));
  // The signature's 17 characters are right-aligned in the 75 left beside "ORG", so 58 blanks
  // separate them.
  EXPECT_EQ(s.top_bar, " ORG" + std::string(75 - 17, ' ') + std::string(kSignature) + " ");
  EXPECT_EQ(s.top_bar.size(), 80u);
  EXPECT_EQ(s.banner_line_1, "      BANNER ONE    ");  // "  BANNER ONE" centred in 20
  // 20 - 3 = 17 blanks cannot be halved: 8 go to the left and 9 to the right.
  EXPECT_EQ(s.banner_line_2, "        TWO         ");
  EXPECT_EQ(s.version_line, "Ver. 2.5");
  EXPECT_EQ(s.attribution, "(C) 2024 SIGNATURE-17-CHAR");
  EXPECT_TRUE(s.access_code.none());
  EXPECT_EQ(s.employees_per_page, 20);
}

TEST(SettingsTest, OrganisationOf78LeavesNoRoomForTheSignature) {
  SettingsLines lines;
  lines[0] = std::string(78, 'O');
  Settings s = make_settings(lines, kSignature, {});
  // The room is 78 - 78 = 0, so the signature is dropped whole and the bar stays 80 wide.
  EXPECT_EQ(s.top_bar, " " + std::string(78, 'O') + " ");
}

TEST(SettingsTest, EmployeesPerPage) {
  struct Case { const char* line; int expected; };
  // "12a" fails for its leftover letter, "0" and "-3" for being below 1, and the last for not
  // fitting an int.
  for (Case c : {Case{"14", 14}, {"  9  ", 9}, {"", 14}, {"abc", 14}, {"12a", 14}, {"0", 14},
                 {"-3", 14}, {"99999999999", 14}}) {
    SettingsLines lines;
    lines[6] = c.line;
    EXPECT_EQ(make_settings(lines, kSignature, {}).employees_per_page, c.expected) << c.line;
  }
}

}  // namespace
}  // namespace payroll
