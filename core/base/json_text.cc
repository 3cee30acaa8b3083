#include "core/base/json_text.h"

#include <cstdio>

#include "core/base/cp737.h"

namespace payroll {

std::string json_text(std::string_view cp737) {
  std::string out = "\"";
  for (char c : cp737_to_utf8(cp737)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace payroll
