// Test helpers for the shell's screens: a session over a headless screen and a temporary
// installation with the working folder "sxoleia" (and its mhtr and prints folders), removed
// again at the end of the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/base/cp737.h"
#include "shell/data_files.h"
#include "shell/session.h"
#include "shell/whole_file.h"
#include "ui/escape_flag.h"
#include "ui/screen_testing.h"

namespace payroll {

struct TestSession {
  explicit TestSession(Program program = Program::permpay)
      : root(make_root()),
        mapper(DosPathSettings{root.string(), "", {}}),
        files(mapper, traits(program)),
        session(t.screen) {
    for (const char* folder : {"sxoleia/mhtr", "sxoleia/prints", "dioik/mhtr", "dioik/prints"})
      std::filesystem::create_directories(root / folder);
    mapper.change_folder("sxoleia");
    session.g.program = program;
    session.files = &files;
    escape_pressed = false;
  }
  ~TestSession() { std::filesystem::remove_all(root); }

  /// Writes the services list of a working folder with services titled as given (code-page
  /// 737) and coded SCH1, SCH2, ...; loads it into the session when it is "sxoleia".
  void write_services(const std::vector<std::string_view>& titles, const char* folder = "sxoleia") {
    std::vector<ServicesRecord> records;
    for (std::size_t i = 0; i < titles.size(); ++i) {
      ServicesRecord r;
      r.set_title(titles[i]);
      r.set_clearing_officer("ΟΦΦΙΚΕΡ"_cp);
      r.set_file_name("SCH" + std::to_string(i + 1));
      records.push_back(r);
    }
    write_service_records(records, folder);
  }
  /// Writes the services list of a working folder with these records; loads it into the
  /// session when it is "sxoleia".
  void write_service_records(const std::vector<ServicesRecord>& records,
                             const char* folder = "sxoleia") {
    ServicesTable table;
    for (const ServicesRecord& r : records) table.append(r);
    write_whole_file(root / folder / "sxoleia.dat", table.file_bytes());
    if (std::string(folder) == "sxoleia") session.services = table;
  }
  std::filesystem::path in_folder(const std::string& name) const { return root / "sxoleia" / name; }

  static std::filesystem::path make_root() {
    char pattern[] = "/tmp/shell_session_XXXXXX";
    return mkdtemp(pattern);
  }

  TestScreen t;
  std::filesystem::path root;
  DosPathMapper mapper;
  DataFiles files;
  Session session;
};

}  // namespace payroll
