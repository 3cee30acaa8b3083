// Test helper: whether the system's XML parser (xmllint) accepts a text as well-formed XML.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace payroll::testing {

inline bool xmllint_accepts(const std::string& xml) {
  char path[] = "/tmp/payroll_xml_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  close(fd);
  std::ofstream(path, std::ios::binary) << xml;
  const bool accepted =
      std::system((std::string("xmllint --noout ") + path + " 2>/dev/null").c_str()) == 0;
  std::remove(path);
  return accepted;
}

}  // namespace payroll::testing
