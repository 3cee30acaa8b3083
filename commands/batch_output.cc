/*
 * Gathers a command's output in a buffer, writes it to the descriptor and remembers the first
 * failure. finish() has to be called after the last output: nothing else here flushes at the end,
 * so bytes still held would be lost.
 */
#include "commands/batch_output.h"

#include <unistd.h>

#include <cerrno>

#include "core/base/cp737.h"
#include "core/base/messages.h"
#include "platform/files.h"
#include "platform/pipe_signal.h"

namespace payroll {

BatchOutput::Buffer::Buffer(int fd) : fd_(fd) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

bool BatchOutput::Buffer::write_out() {
  const char* data = pbase();
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  // The buffer is emptied before the write, so bytes that fail to go out are dropped and not tried
  // again.
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  return write_all(data, size);
}

bool BatchOutput::Buffer::write_all(const char* data, std::size_t size) {
  if (error_ != 0) return false;  // once failed, nothing more goes out
  // A reader that has gone (a closed pipe) is a failed write like any other.
  const HeldPipeSignal held;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is recorded as a full disk; otherwise the loop
      // could spin forever.
      error_ = n < 0 ? errno : ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int BatchOutput::Buffer::overflow(int c) {
  if (!write_out()) return traits_type::eof();
  if (c != traits_type::eof()) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // When c is eof there is no character to store, and not_eof keeps that success from reading as a
  // failure.
  return traits_type::not_eof(c);
}

std::streamsize BatchOutput::Buffer::xsputn(const char* s, std::streamsize n) {
  if (n < static_cast<std::streamsize>(bytes_.size())) return std::streambuf::xsputn(s, n);
  // What is held goes first, to keep the order of the output.
  if (!write_out() || !write_all(s, static_cast<std::size_t>(n))) return 0;
  return n;
}

int BatchOutput::Buffer::sync() { return write_out() ? 0 : -1; }

BatchOutput::BatchOutput(int fd) : buffer_(fd), stream_(&buffer_) {}

int BatchOutput::finish(int status, std::ostream& err, std::string_view command) {
  stream_.flush();
  if (buffer_.error() == 0 && stream_) return status;
  // A stream in error without a failed write has no errno of its own and is reported as EIO.
  const int code = dos_code_of_errno(buffer_.error() != 0 ? buffer_.error() : EIO);
  err << command << ": standard output: " << cp737_to_utf8(run_time_error_text(code)) << " ("
      << code << ")\n";
  return status == 0 ? 1 : status;
}

}  // namespace payroll
