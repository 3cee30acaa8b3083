// For tests: a disk that fills up. While the object lives, no file of the process may grow
// past `bytes`; a write beyond fails with EFBIG (the "disk full" code 101) instead of ending
// the process with SIGXFSZ. Header-only, so it stays out of the programs.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace payroll::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, previous_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  sighandler_t previous_handler_ = SIG_DFL;
};

}  // namespace payroll::testing
