// The printer ports LPT1..LPT4. Each port is a setting of the installation: a command that
// receives the raw bytes on its standard input (a CUPS queue: "lp -d QUEUE -o raw"), a
// device, or a file; an unset port prints into the spool file "lpt<N>.prn" of the
// installation's spool folder, so that a fresh machine prints somewhere a person can look.
// Files and the spool are appended to, except by a port that prints whole documents (the
// printer model "PDF"): each of its jobs replaces the file, and its spool file is
// "lpt<N>.pdf", since documents laid end to end are no document. The command is split at blanks and started without a
// shell (no quoting, no variables, no redirection); its output is discarded.
// Failures throw IoError (a command that cannot start or ends with a non-zero status: 160).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace payroll {

struct PrinterSetting {
  enum class Kind { spool, command, device, file };
  Kind kind = Kind::spool;
  std::string target;  // the command line, the device path or the file path
  friend bool operator==(const PrinterSetting&, const PrinterSetting&) = default;
};

/// A setting as the settings file writes it: "command: lp -d Q -o raw", "device: /dev/lp0",
/// "file: /srv/print/lpt1.prn", or empty for the spool; nothing for any other text.
std::optional<PrinterSetting> parse_printer_setting(std::string_view text);

class PrinterPort {
 public:
  enum class Job { bytes, document };
  /// `port` 1..4; `spool_folder` is the host folder of the spool (made on the first print).
  PrinterPort(int port, PrinterSetting setting, std::string spool_folder, Job job = Job::bytes);
  ~PrinterPort();  // closes; errors are discarded
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  /// True unless the device or file cannot be opened for writing, the spool folder cannot
  /// be made, or the command's program is not found.
  bool ready() const;
  void open();
  void write(std::string_view bytes);
  /// Ends the print job: closes the port and waits for the command.
  void close();
  bool is_open() const { return fd_ >= 0; }

 private:
  std::string name() const;
  std::string spool_file() const;
  void start_command();

  int open_file(const std::string& path) const;

  int port_;
  PrinterSetting setting_;
  std::string spool_folder_;
  Job job_;
  int fd_ = -1;
  pid_t command_ = -1;
};

}  // namespace payroll
