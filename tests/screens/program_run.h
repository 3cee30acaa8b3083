// A whole program on the headless terminal, for tests that walk its menus: a demo office made
// by --init in a temporary folder (removed at the end), a session with every operation of
// the program installed, and a run of the start-up and the main menus over scripted keys
// until the keys run out. The screen is recorded at every key the program waits for.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "apps/operations.h"
#include "commands/init_installation.h"
#include "commands/payroll_command.h"
#include "platform/clock.h"
#include "platform/headless_terminal.h"
#include "shell/main_menus.h"
#include "shell/run_program.h"
#include "shell/startup.h"

namespace payroll::testing {

/// A demo installation of both programs (permpay's services and subpay's) in a fresh folder.
class DemoOffice {
 public:
  DemoOffice() {
    char pattern[] = "/tmp/demo_office_XXXXXX";
    root_ = mkdtemp(pattern);
    std::ostringstream out, err;
    const std::string folder = (root_ / "office").string();
    if (init_installation({folder, "--demo"}, Program::permpay, out, err) != 0 ||
        init_installation({folder, "--demo"}, Program::subpay, out, err) != 0)
      throw std::runtime_error("--init failed: " + err.str());
  }
  ~DemoOffice() { std::filesystem::remove_all(root_); }
  DemoOffice(const DemoOffice&) = delete;
  DemoOffice& operator=(const DemoOffice&) = delete;

  std::filesystem::path folder() const { return root_ / "office"; }

  /// January 2027's payroll list of the first teaching service into a file, which leaves
  /// its bank list file in the service's prints folder.
  void run_payroll_list() {
    std::ostringstream out, err;
    if (run_payroll_command({"--service", "DIM1VOL", "--month", "1", "--year", "2027", "--output",
                             "file"},
                            Program::permpay, folder(), out, err) != 0)
      throw std::runtime_error("--payroll failed: " + err.str());
  }

 private:
  std::filesystem::path root_;
};

/// One interactive run of a program over the office, started on a fixed day.
class ProgramRun {
 public:
  ProgramRun(const DemoOffice& office, Program program, Date today = {15, 1, 2027})
      : clock_(DateTime{today, 9, 30, 0}),
        screen_(term_),
        mapper_({office.folder().string(), "", {}}),
        files_(mapper_, traits(program)),
        session_(screen_) {
    session_.run.program = program;
    session_.installation = load_installation_settings(office.folder());
    session_.files = &files_;
    install_shell_actions(session_);
    install_operations(session_);
  }

  /// Starts the program and runs its menus until the scripted keys run out.
  void run(const std::vector<int>& keys) {
    term_.press(keys);
    term_.record_screens();
    try {
      start_up(session_, {&clock_, {}, [] { return ProgramStamp{2027, 1, 2, 8, 5}; },
                          [] { return 'A'; }});
      run_main_menus(session_);
    } catch (const OutOfKeys&) {
    }
  }

  HeadlessTerminal& terminal() { return term_; }
  Session& session() { return session_; }

 private:
  FixedClock clock_;
  HeadlessTerminal term_;
  Screen screen_;
  DosPathMapper mapper_;
  DataFiles files_;
  Session session_;
};

/// The rows of the screen as UTF-8 text, numbered, for a failure message.
inline std::string screen_text(const ScreenCells& cells) {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) {
    std::string bytes;
    for (const Cell& c : cells[static_cast<std::size_t>(row)]) bytes += static_cast<char>(c.ch);
    text += (row < 9 ? " " : "") + std::to_string(row + 1) + "|" + cp737_to_utf8(bytes) + "\n";
  }
  return text;
}

}  // namespace payroll::testing
