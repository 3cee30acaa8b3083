// Fuzz body of the DOS name mapper over a small installation (a working folder with its
// "mhtr", a Greek folder name, a file) and, when the first byte says so, a diskette folder.
// The rest of the input is a folder to change into and a name to map, split at the first
// line feed. Whatever the names hold, the mapper fails only with its DOS codes (3 path not
// found, 15 unknown drive, 152 drive not ready), and every host path it gives stays inside
// the folder of its drive: no part of it is empty, "." or "..", so no name reaches above
// C:\ or A:\. A device name gives the null device or a port 1 to 4; the diskette rule gives
// at most 80 characters.
#pragma once

#include <string>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/fuzz_support.h"
#include "platform/dos_path.h"
#include "platform/testing_temp_folder.h"

namespace payroll {

namespace dos_path_fuzzing {

struct Installation {
  Installation() {
    root.write("sxoleia/SCH1.eap", "x");
    root.make_folders("sxoleia/mhtr");
    root.make_folders("Μισθοδοσία");
    diskette.make_folders("pay");
  }
  testing::TempFolder root, diskette;
};

inline bool inside(const std::string& path, const std::string& folder) {
  if (path == folder) return true;
  if (!path.starts_with(folder + "/")) return false;
  std::string_view rest = std::string_view(path).substr(folder.size() + 1);
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

inline void require_dos_failure(const IoError& e) {
  fuzz_require(e.code == 3 || e.code == 15 || e.code == 152, "the mapper fails with its DOS codes");
}

}  // namespace dos_path_fuzzing

inline void fuzz_dos_path(FuzzInput data) {
  using namespace dos_path_fuzzing;
  static const Installation installation;
  std::string_view rest = fuzz_text(data);
  const bool with_diskette = !rest.empty() && (rest.front() & 1);
  if (!rest.empty()) rest.remove_prefix(1);
  const std::size_t split = rest.find('\n');
  const std::string_view folder = rest.substr(0, split);
  const std::string_view name = split == std::string_view::npos ? "" : rest.substr(split + 1);

  const std::string& root = installation.root.path();
  const std::string& diskette = installation.diskette.path();
  DosPathMapper mapper({root, with_diskette ? diskette : "", {}});
  auto in_a_drive = [&](const std::string& path) {
    return inside(path, root) || (with_diskette && inside(path, diskette));
  };
  try {
    mapper.change_folder(folder);
  } catch (const IoError& e) {
    require_dos_failure(e);
  }
  fuzz_require(in_a_drive(mapper.current_host_folder()), "the current folder is inside a drive");
  const std::string current = mapper.current_folder();
  fuzz_require(current.size() >= 3 && current.substr(1, 2) == ":\\",
               "the current folder names its drive");

  try {
    const HostName host = mapper.map(name);
    switch (host.kind) {
      case HostName::Kind::file:
        fuzz_require(in_a_drive(host.path), "a file is inside the folder of its drive");
        break;
      case HostName::Kind::null_device:
        fuzz_require(host.path == "/dev/null", "nul is the null device");
        break;
      case HostName::Kind::printer:
        fuzz_require(host.printer_port >= 1 && host.printer_port <= 4, "a printer is LPT1 to LPT4");
        break;
    }
  } catch (const IoError& e) {
    require_dos_failure(e);
  }
  fuzz_require(mapper.diskette_folder(name).size() <= 80, "the diskette rule gives 80 characters");
}

}  // namespace payroll
