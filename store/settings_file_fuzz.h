// Fuzz body of the settings file "main1.dat": any bytes decode, without fault, to seven
// lines of at most 255 characters; lines the encoder takes (no control characters) encode
// to a file that decodes to the same lines.
#pragma once

#include <stdexcept>

#include "core/base/fuzz_support.h"
#include "store/settings_file.h"

namespace payroll {

inline void fuzz_settings_file(FuzzInput data) {
  const SettingsLines lines = decode_settings_file(fuzz_text(data));
  for (const std::string& line : lines) fuzz_require(line.size() <= 255, "a settings line is cut at 255");
  std::string encoded;
  try {
    encoded = encode_settings_file(lines);
  } catch (const std::invalid_argument&) {
    return;  // a line with a control character: refused, as documented
  }
  fuzz_require(decode_settings_file(encoded) == lines, "an encoded settings file decodes to its lines");
}

}  // namespace payroll
