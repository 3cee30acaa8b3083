/*
 * Reads a printer setting from text and carries a print job to its target through one file
 * descriptor: the spool file, a named file, a device, or the pipe to a started command. A job runs
 * open, write as often as needed, then close; write throws when nothing is open. For a command,
 * close also waits for the process that start_command began and throws if it failed. ready looks
 * at the target beforehand without starting the command, so open can still fail after it.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/base/failure.h"
#include "platform/files.h"
#include "platform/pipe_signal.h"

extern char** environ;

namespace payroll {

namespace {

constexpr int kDeviceWriteFault = 160;

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Blanks at the end leave start equal to i, so no empty word is added: "lp  -d Q " gives lp,
    // -d and Q.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

bool program_found(const std::string& program) {
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    std::size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    // An empty entry in PATH stands for the current folder, hence the ".".
    if (::access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return true;
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return false;
}

bool can_write_file(const std::string& path) {
  if (::access(path.c_str(), F_OK) == 0) return ::access(path.c_str(), W_OK) == 0 && !folder_exists(path);
  // A file that does not exist yet is judged by its folder: "a.prn" by ".", "/a.prn" by "/" and
  // "/srv/a.prn" by "/srv".
  std::size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return folder_exists(folder) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::optional<PrinterSetting> parse_printer_setting(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return PrinterSetting{};
  struct Form {
    std::string_view prefix;
    PrinterSetting::Kind kind;
  };
  for (Form form :
       {Form{"command:", PrinterSetting::Kind::command}, Form{"device:", PrinterSetting::Kind::device},
        Form{"file:", PrinterSetting::Kind::file}}) {
    if (text.substr(0, form.prefix.size()) != form.prefix) continue;
    std::string_view target = trimmed(text.substr(form.prefix.size()));
    // A bare "device:" is refused, whereas wholly empty text means the spool.
    if (target.empty()) return std::nullopt;
    return PrinterSetting{form.kind, std::string(target)};
  }
  return std::nullopt;
}

PrinterPort::PrinterPort(int port, PrinterSetting setting, std::string spool_folder, Job job)
    : port_(port), setting_(std::move(setting)), spool_folder_(std::move(spool_folder)), job_(job) {}

PrinterPort::~PrinterPort() {
  // close throws when the command failed, and an exception leaving a destructor would end the
  // program.
  try {
    close();
  } catch (const IoError&) {
    // A print job abandoned on the way out; nothing to report to.
  }
}

std::string PrinterPort::name() const { return "lpt" + std::to_string(port_); }

std::string PrinterPort::spool_file() const {
  return spool_folder_ + "/" + name() + (job_ == Job::document ? ".pdf" : ".prn");
}

int PrinterPort::open_file(const std::string& path) const {
  const int mode = job_ == Job::document ? O_TRUNC : O_APPEND;
  // O_CLOEXEC keeps this descriptor out of a command that another port starts.
  int fd = ::open(path.c_str(), O_WRONLY | mode | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw_io_error(errno, path);
  return fd;
}

bool PrinterPort::ready() const {
  switch (setting_.kind) {
    case PrinterSetting::Kind::spool:
      // Before the first print the folder may be missing; then what counts is whether it can be
      // made in its parent.
      return folder_exists(spool_folder_) ? can_write_file(spool_file()) : can_write_file(spool_folder_);
    case PrinterSetting::Kind::file: return can_write_file(setting_.target);
    case PrinterSetting::Kind::device: {
      // O_NONBLOCK keeps the check from hanging: on a named pipe that nobody reads, the open fails
      // at once.
      int fd = ::open(setting_.target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) return false;
      ::close(fd);
      return true;
    }
    case PrinterSetting::Kind::command: {
      std::vector<std::string> words = words_of(setting_.target);
      return !words.empty() && program_found(words.front());
    }
  }
  return false;
}

void PrinterPort::open() {
  // Ends a job that is still open, so a failure of its command is thrown here, before the new
  // target is touched.
  close();
  switch (setting_.kind) {
    case PrinterSetting::Kind::spool:
      if (!folder_exists(spool_folder_)) make_folder(spool_folder_);
      fd_ = open_file(spool_file());
      break;
    case PrinterSetting::Kind::file: fd_ = open_file(setting_.target); break;
    case PrinterSetting::Kind::device:
      // There is no O_CREAT, so a wrong device path fails instead of leaving an ordinary file
      // there.
      fd_ = ::open(setting_.target.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd_ < 0) throw_io_error(errno, setting_.target);
      break;
    case PrinterSetting::Kind::command: start_command(); break;
  }
}

// The command reads the job on its standard input; its output would disturb the screen and
// goes to the null device.
void PrinterPort::start_command() {
  std::vector<std::string> words = words_of(setting_.target);
  if (words.empty()) throw IoError{kDeviceWriteFault, name()};
  std::vector<char*> argv;
  // The pointers lead into words, which must stay unchanged until the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int pipe_ends[2];
  // Both ends close on exec: a command holding a copy of the write end would never see its input
  // end. The copy that dup2 puts on standard input stays open.
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw_io_error(errno, name());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[0]);
  if (error != 0) {
    ::close(pipe_ends[1]);
    throw IoError{kDeviceWriteFault, name()};
  }
  command_ = child;
  fd_ = pipe_ends[1];
}

// A command that has ended would raise SIGPIPE on the next write; the signal is held back
// for the write, and the write fails with EPIPE instead.
void PrinterPort::write(std::string_view bytes) {
  if (fd_ < 0) throw IoError{6, name()};
  int error = 0;
  {
    const HeldPipeSignal held;
    while (!bytes.empty()) {
      // write may take fewer bytes than offered; if 4096 of 10000 are taken, the remaining 5904 go
      // round again.
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // Kept at once, because restoring the signal mask when held goes out of scope may change
        // errno.
        error = errno;
        break;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  if (error != 0)
    throw_io_error(error, setting_.kind == PrinterSetting::Kind::command ? name() : setting_.target);
}

void PrinterPort::close() {
  // Must come before the wait: a command that reads to the end of its input would otherwise wait
  // for this port while the port waits for it.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (command_ < 0) return;
  int status = 0;
  pid_t waited;
  do {
    waited = ::waitpid(command_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  // Cleared before any throw, so that a later close, from the destructor or the next open, does
  // not wait for the same process again.
  command_ = -1;
  if (waited < 0) return;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  // A signal shows as 128 plus its number: exit status 1 gives "lpt1 (1)", signal 9 gives "lpt1
  // (137)".
  int shown = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  throw IoError{kDeviceWriteFault, name() + " (" + std::to_string(shown) + ")"};
}

}  // namespace payroll
