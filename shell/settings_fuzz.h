// Fuzz body of the settings builder: seven lines of up to 255 characters (the input split at
// line feeds, as the settings file decodes them) and a program stamp from the first bytes
// build the run's settings without fault: banner lines of 20 characters, a top bar of 80
// (or the organisation and its two blanks when that is longer), the version texts, and at
// least one employee per page, the seventh line's number when it is one.
#pragma once

#include <string>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "core/base/text.h"
#include "shell/settings.h"

namespace payroll {

inline void fuzz_settings(FuzzInput data) {
  std::string_view rest = fuzz_text(data);
  ProgramStamp stamp;
  if (rest.size() >= 5) {
    auto byte = [&rest](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    stamp = {1980 + byte(0), 1 + byte(1) % 12, 1 + byte(2) % 31, byte(3) % 24, byte(4) % 60};
    rest.remove_prefix(5);
  }
  SettingsLines lines;
  for (std::string& line : lines) {
    const std::size_t end = rest.find('\n');
    line = std::string(rest.substr(0, std::min<std::size_t>(end, 255)));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  const std::string signature("Μισθοδοσία Π.Ε.  "_cp);
  const Settings s = make_settings(lines, signature, version_texts(stamp));

  fuzz_require(s.banner_line_1.size() == 20 && s.banner_line_2.size() == 20,
               "the banner lines are centred in 20");
  fuzz_require(s.top_bar.size() == std::max<std::size_t>(80, lines[0].size() + 2) &&
                   s.top_bar.starts_with(" " + lines[0]) && s.top_bar.ends_with(" "),
               "the top bar is the organisation and the signature in 80 columns");
  fuzz_require(s.version_line == "Ver. " + trim_right(lines[4]), "the version line is line 5");
  fuzz_require(s.version_stamp.size() == 17 && s.attribution.ends_with(" " + signature),
               "the version texts have their widths");
  fuzz_require(s.access_code.none() == parse_access_code(lines[5]).none(), "line 6 is the code");

  // A count written as up to nine digits is taken when it is at least 1; a text that is
  // not a whole number gives 14.
  const std::string count = trim_left(trim_right(lines[6]));
  const bool digits = !count.empty() && count.size() <= 9 &&
                      count.find_first_not_of("0123456789") == std::string::npos;
  const bool signed_number =
      !count.empty() && count.find_first_not_of("-0123456789") == std::string::npos;
  fuzz_require(s.employees_per_page >= 1, "a page holds at least one employee");
  if (digits && std::stol(count) >= 1)
    fuzz_require(s.employees_per_page == std::stol(count), "line 7 gives the employees per page");
  else if (!signed_number)
    fuzz_require(s.employees_per_page == kDefaultEmployeesPerPage,
                 "a line 7 that is no number gives 14");
}

}  // namespace payroll
