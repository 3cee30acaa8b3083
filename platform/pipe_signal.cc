/*
 * Blocks SIGPIPE on construction; the destructor removes a pending one before restoring the mask.
 */
#include "platform/pipe_signal.h"

#include <pthread.h>

#include <ctime>

namespace payroll {

HeldPipeSignal::HeldPipeSignal() {
  sigemptyset(&pipe_signal_);
  sigaddset(&pipe_signal_, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal_, &previous_);
}

HeldPipeSignal::~HeldPipeSignal() {
  sigset_t pending;
  if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
    // The zero timeout lets sigtimedwait take the signal without waiting.
    timespec no_wait{};
    sigtimedwait(&pipe_signal_, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace payroll
