// "main1.dat", the settings file of an installation: seven text lines, each stored scrambled
// (store/scramble.h). Decoding never fails: a missing line reads as empty, a line longer
// than 255 characters is cut (as a DOS string variable read it), CR LF or LF end a line and
// a ^Z ends the text. Encoding refuses (std::invalid_argument) a line longer than 255 or one
// holding a control character, since its scrambled form could not be read back as one line.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace payroll {

inline constexpr int kSettingsLineCount = 7;
inline constexpr char kSettingsFileName[] = "main1.dat";

/// The seven lines in the clear: organisation, banner line 1, banner line 2, an unused line,
/// version line, access code (store/access_code.h), employees per page.
using SettingsLines = std::array<std::string, kSettingsLineCount>;

SettingsLines decode_settings_file(std::string_view bytes);
std::string encode_settings_file(const SettingsLines& lines);

}  // namespace payroll
