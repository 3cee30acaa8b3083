// Fuzz body of the installation settings parser: any text either parses or throws
// SettingsError, nothing else; settings that parsed are written out and read back equal.
#pragma once

#include "core/base/fuzz_support.h"
#include "store/installation_settings.h"

namespace payroll {

inline void fuzz_installation_settings(FuzzInput data) {
  InstallationSettings parsed;
  try {
    parsed = parse_installation_settings(fuzz_text(data), "installation.conf");
  } catch (const SettingsError&) {
    return;
  }
  InstallationSettings again;
  try {
    again = parse_installation_settings(format_installation_settings(parsed), "installation.conf");
  } catch (const SettingsError&) {
    fuzz_require(false, "settings written out read back");
  }
  fuzz_require(again == parsed, "settings written out read back equal");
}

}  // namespace payroll
