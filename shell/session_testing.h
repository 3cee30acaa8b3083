// Test helpers for the shell's screens: a session over a headless screen and a temporary
// installation (store/installation_testing.h) whose data files it works on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/session.h"
#include "store/installation_testing.h"
#include "ui/screen_testing.h"

namespace payroll {

struct TestSession : TestInstallation {
  explicit TestSession(Program program = Program::permpay)
      : TestInstallation(program), session(t.screen) {
    session.run.program = program;
    session.files = &files;
  }

  /// Writes the services list of a working folder with services titled as given (code-page
  /// 737) and coded SCH1, SCH2, ...; loads it into the session when it is "sxoleia".
  void write_services(const std::vector<std::string_view>& titles, const char* folder = "sxoleia") {
    load(folder, TestInstallation::write_services(titles, folder));
  }
  /// Writes the services list of a working folder with these records; loads it into the
  /// session when it is "sxoleia".
  void write_service_records(const std::vector<ServicesRecord>& records,
                             const char* folder = "sxoleia") {
    load(folder, TestInstallation::write_service_records(records, folder));
  }

  TestScreen t;
  Session session;

 private:
  void load(const char* folder, ServicesTable table) {
    if (std::string(folder) == "sxoleia") session.services = std::move(table);
  }
};

}  // namespace payroll
