// Test helpers: expected files written with "\n" given their CR LF line ends, and whether the
// system's XML parser (xmllint) accepts a text as well-formed XML, and as valid against a
// schema.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace payroll::testing {

/// The lines with CR LF for every "\n".
inline std::string crlf(std::string_view lines) {
  std::string text;
  for (char c : lines) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

/// Runs xmllint with `options` on the text; true when it exits with 0.
inline bool xmllint_passes(const std::string& xml, const std::string& options) {
  char path[] = "/tmp/payroll_xml_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  close(fd);
  std::ofstream(path, std::ios::binary) << xml;
  const bool accepted =
      std::system(("xmllint --noout " + options + path + " 2>/dev/null").c_str()) == 0;
  std::remove(path);
  return accepted;
}

inline bool xmllint_accepts(const std::string& xml) { return xmllint_passes(xml, ""); }

/// Valid against the schema at `xsd_path` (a host path).
inline bool xmllint_validates(const std::string& xml, const std::string& xsd_path) {
  return xmllint_passes(xml, "--schema " + xsd_path + " ");
}

/// The sum of attribute `attribute` over the elements whose tag begins with `tag`, in cents
/// (what a file's totals are compared with).
inline double sum_of(const std::string& xml, const std::string& tag, const std::string& attribute) {
  double sum = 0;
  for (std::size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at + 1)) {
    const std::size_t end = xml.find('>', at);
    const std::size_t a = xml.find(attribute + "=\"", at);
    if (a < end) sum += std::stod(xml.substr(a + attribute.size() + 2));
  }
  return std::round(sum * 100) / 100;
}

}  // namespace payroll::testing
