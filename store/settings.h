// The settings of one run, built from the seven lines of "main1.dat", the signature and the
// time stamp of the program's own file: the top bar, the banner lines, the version texts, the
// access code and the number of employees per page of the payment documents. Pure; cannot fail.
#pragma once

#include <string>
#include <string_view>

#include "store/access_code.h"
#include "store/settings_file.h"

namespace payroll {

/// The modification time of the program's own file.
struct ProgramStamp {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

/// `version_year` "(C) 2024"; `version_stamp` " ver. 03.05.09:07" (month, day, hour:minute).
struct VersionTexts {
  std::string version_year;
  std::string version_stamp;
};
VersionTexts version_texts(const ProgramStamp& stamp);

inline constexpr int kDefaultEmployeesPerPage = 14;

struct Settings {
  std::string organisation;
  std::string banner_line_1;  // trimmed, centred in 20
  std::string banner_line_2;
  std::string version_line;   // "Ver. " + the trimmed line
  std::string version_stamp;
  std::string attribution;    // version_year, a blank, the signature
  std::string top_bar;        // a blank, organisation, signature right-aligned, a blank
  AccessCode access_code;
  int employees_per_page = kDefaultEmployeesPerPage;
};

/// Line 4 of the file is read and not used. A seventh line that is not a whole number, or
/// one below 1 (which would leave the payment documents no room), gives 14.
Settings make_settings(const SettingsLines& lines, std::string_view signature,
                       const VersionTexts& version);

}  // namespace payroll
