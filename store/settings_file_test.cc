/*
 * Checks that settings lines come back unchanged from their scrambled file, that short or
 * irregular files still decode, and that the encoder refuses lines it could not restore.
 */
#include "store/settings_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/base/cp737.h"
#include "store/scramble.h"

namespace payroll {
namespace {

TEST(SettingsFileTest, LinesRoundTripScrambled) {
  SettingsLines lines{std::string("ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ"_cp), "ΓΡΑΦΕΙΟ", "ΜΙΣΘΟΔΟΣΙΑΣ", "",
                      "3.1", "", "14"};
  std::string bytes = encode_settings_file(lines);
  EXPECT_EQ(bytes.find("ΓΡΑΦΕΙΟ"_cp), std::string::npos);  // not readable as plain text
  EXPECT_EQ(decode_settings_file(bytes), lines);
}

TEST(SettingsFileTest, ShortFilesLineEndsAndLongLines) {
  std::string long_line(300, 'x');
  std::string bytes = scramble("ORG") + "\n" + scramble("B1") + "\r\n" + scramble(long_line) +
                      "\r\n\x1a" + scramble("after the end of text");
  SettingsLines lines = decode_settings_file(bytes);
  EXPECT_EQ(lines[0], "ORG");
  EXPECT_EQ(lines[1], "B1");
  EXPECT_EQ(lines[2], std::string(255, 'x'));
  for (int i = 3; i < kSettingsLineCount; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(decode_settings_file(""), SettingsLines{});
}

TEST(SettingsFileTest, RefusesLinesThatCannotBeReadBack) {
  SettingsLines lines;
  // A tab would be stored as 14, which ends no line, but the encoder refuses every character below
  // 32 alike.
  lines[2] = "a\tb";
  EXPECT_THROW(encode_settings_file(lines), std::invalid_argument);
  lines[2] = std::string(256, 'a');
  EXPECT_THROW(encode_settings_file(lines), std::invalid_argument);
}

}  // namespace
}  // namespace payroll
