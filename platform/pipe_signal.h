// Writing to a pipe whose reader has gone raises SIGPIPE, which would end the program at once,
// without its closing message or exit status. While a HeldPipeSignal lives, the signal is held
// back for the calling thread, so that such a write fails with EPIPE and is reported as the
// device write fault it is; a SIGPIPE raised meanwhile is taken away before the signal mask is
// put back. Never fails.
#pragma once

#include <signal.h>

namespace payroll {

class HeldPipeSignal {
 public:
  HeldPipeSignal();
  ~HeldPipeSignal();
  HeldPipeSignal(const HeldPipeSignal&) = delete;
  HeldPipeSignal& operator=(const HeldPipeSignal&) = delete;

 private:
  sigset_t pipe_signal_;
  sigset_t previous_;
};

}  // namespace payroll
