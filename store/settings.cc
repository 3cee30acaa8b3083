/*
 * Derives the texts and numbers a run shows or uses from the decoded settings lines. version_texts
 * formats the program's time stamp first, and make_settings joins its result with the lines and
 * the signature.
 */
#include "store/settings.h"

#include <charconv>

#include "core/base/text.h"

namespace payroll {
namespace {

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

int employees_per_page(std::string_view line) {
  // from_chars takes no leading blanks, so they are trimmed first.
  std::string text = trim_left(trim_right(line));
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // For "12a" the parse succeeds with 12 but stops before the "a", so the end must be checked too;
  // a number too large for int sets ec.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < 1)
    return kDefaultEmployeesPerPage;
  return n;
}

}  // namespace

VersionTexts version_texts(const ProgramStamp& s) {
  return {"(C) " + std::to_string(s.year), " ver. " + two_digits(s.month) + "." +
                                               two_digits(s.day) + "." + two_digits(s.hour) +
                                               ":" + two_digits(s.minute)};
}

Settings make_settings(const SettingsLines& lines, std::string_view signature,
                       const VersionTexts& version) {
  Settings s;
  s.organisation = lines[0];
  s.banner_line_1 = pad(trim_right(lines[1]), 20, 'C');
  s.banner_line_2 = pad(trim_right(lines[2]), 20, 'C');
  s.version_line = "Ver. " + trim_right(lines[4]);
  s.access_code = parse_access_code(lines[5]);
  s.employees_per_page = employees_per_page(lines[6]);
  s.version_stamp = version.version_stamp;
  s.attribution = version.version_year + " " + std::string(signature);
  // The bar is 80 wide with a blank at each end: "ORG" leaves 78 - 3 = 75 for the signature.
  int room = 78 - static_cast<int>(s.organisation.size());
  s.top_bar = " " + s.organisation + pad(signature, room, 'R') + " ";
  return s;
}

}  // namespace payroll
