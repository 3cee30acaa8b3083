/*
 * Opens the process's terminal, switches its echo off through a guard object, writes the prompt
 * and reads one line a byte at a time. The guard owns the descriptor, so leaving the function on
 * any path, an exception included, runs its clean-up.
 */
#include "commands/terminal_question.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "commands/batch_frame.h"

namespace payroll {

namespace {

// The terminal open for the question, its echo off until it is closed.
class QuietTerminal {
 public:
  explicit QuietTerminal(int fd) : fd_(fd) {
    quiet_ = tcgetattr(fd_, &saved_) == 0;
    if (!quiet_) return;
    termios quiet = saved_;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    quiet_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    // This must come before the close; TCSAFLUSH also drops input typed but not yet read.
    if (quiet_) tcsetattr(fd_, TCSAFLUSH, &saved_);
    // The user's own line end was not echoed, so this one moves the cursor off the prompt's line.
    write_text("\n");
    ::close(fd_);
  }

  void write_text(std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  std::string read_line() {
    std::string line;
    char c = 0;
    for (;;) {
      const ssize_t n = ::read(fd_, &c, 1);
      if (n < 0 && errno == EINTR) continue;
      // End of input or a read error ends the answer too, with what was read so far.
      if (n <= 0 || c == '\n' || c == '\r') return line;
      line += c;
    }
  }

 private:
  int fd_;
  termios saved_{};
  bool quiet_ = false;
};

}  // namespace

std::string ask_on_terminal(std::string_view prompt, const std::string& no_terminal) {
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw CommandFailure{no_terminal};
  QuietTerminal terminal(fd);
  terminal.write_text(prompt);
  return terminal.read_line();
}

}  // namespace payroll
