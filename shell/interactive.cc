/*
 * Brings the program up on the host terminal, runs it, and turns its end into a message and an
 * exit status. Folder, settings and terminal are tried in that order, each with its own early
 * return. Only then are the screen, data files and session built, and they are gone again before
 * the closing message is printed.
 */
#include "shell/interactive.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "core/base/cp737.h"
#include "core/base/messages.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host_terminal.h"
#include "shell/access_prompt.h"
#include "shell/run_program.h"
#include "store/data_files.h"
#include "store/failure_message.h"
#include "store/installation_folder.h"
#include "store/installation_settings.h"
#include "store/whole_file.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

/// The time stamp of the program's own file, as the operating system loaded it.
ProgramStamp own_file_stamp() {
  // On Linux this link leads to the running executable, whatever name or path it was started by.
  DateTime t = file_modification_time("/proc/self/exe");
  return {t.date.year, t.date.month, t.date.day, t.hour, t.minute};
}

// The same code number is looked up in one of two message tables, depending on run_time_error.
std::string closing_message(const EndReason& reason) {
  return cp737_to_utf8(reason.run_time_error ? run_time_error_text(reason.code)
                                             : exit_code_text(reason.code));
}

}  // namespace

int run_interactive(const std::vector<std::string>& arguments, Program program,
                    const std::function<void(Session&)>& install_operations) {
  std::filesystem::path root = std::filesystem::current_path();
  if (const std::string missing = not_an_installation(root, program); !missing.empty()) {
    std::cerr << missing;
    return 1;
  }
  InstallationSettings installation;
  try {
    installation = load_installation_settings(root);
  } catch (...) {
    std::cerr << failure_message() << "\n";
    return 1;
  }
  std::unique_ptr<Terminal> terminal;
  try {
    terminal = make_host_terminal();
  } catch (const TerminalUnusable& unusable) {
    std::cerr << unusable.message << "\n";
    return 1;
  }
  // Declared outside the block so that it outlives it. The block's end destroys the session, the
  // files and the screen, in that order, while the terminal the screen draws on still exists.
  EndReason reason;
  {
    Screen screen(*terminal);
    DosPathMapper mapper({root.string(), installation.diskette_folder, {}});
    DataFiles files(mapper, traits(program));
    Session session(screen);
    session.run.program = program;
    session.installation = installation;
    session.files = &files;
    // What a journal left by a stopped run came to, told on the message line.
    files.set_notice([&screen](std::string_view text) {
      screen.message_row(1);
      screen.write(text);
      press_a_key(screen);
      screen.message_row(1);
    });
    install_shell_actions(session);
    // The default argument is an empty std::function, and calling that would throw.
    if (install_operations) install_operations(session);
    SystemClock clock;
    // own_file_stamp is handed over as a function, whereas the random letters are drawn here, once
    // per run.
    reason = run_program(session, {&clock, arguments, own_file_stamp, random_capital_letters()});
  }
  terminal.reset();  // the last screen stays; the message goes under it as well
  std::cout << closing_message(reason) << std::endl;
  return exit_status(reason);
}

}  // namespace payroll
