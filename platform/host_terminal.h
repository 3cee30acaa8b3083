// The one factory that names the terminal of this host. The terminal takes over the screen
// and keyboard until it is destroyed; destroying it restores the host terminal and leaves
// the last screen standing (no alternate screen), with the cursor on the bottom row, so a
// closing message written to stdout afterwards appears under it.
#pragma once

#include <memory>
#include <string>

#include "platform/terminal.h"

namespace payroll {

/// Why the host terminal cannot show the 80 x 25 screen. `message` is ready to be written
/// to stderr (UTF-8, English then Greek); the screen has been left untouched.
struct TerminalUnusable {
  enum class Reason { not_a_terminal, not_utf8, too_small };
  Reason reason;
  std::string message;
};

/// The terminal of this process (stdin/stdout); throws TerminalUnusable.
std::unique_ptr<Terminal> make_host_terminal();

}  // namespace payroll
