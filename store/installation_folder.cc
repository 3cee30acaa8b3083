/*
 * Tells whether a folder holds the settings file, by its existence alone and without reading it;
 * otherwise returns a message, ending in a line break, that names the program in its advice.
 */
#include "store/installation_folder.h"

#include "store/program_traits.h"
#include "store/settings_file.h"

namespace payroll {

namespace fs = std::filesystem;

std::string not_an_installation(const fs::path& root, Program program) {
  if (fs::exists(root / kSettingsFileName)) return {};
  const std::string name(traits(program).name);
  return name + ": " + (root / kSettingsFileName).string() +
         " is missing, so this folder is no installation.\n" + "Make one with \"" + name +
         " --init DIR\" (\"" + name + " --init DIR --demo\" for a demo office) and start " + name +
         " in DIR.\n";
}

}  // namespace payroll
