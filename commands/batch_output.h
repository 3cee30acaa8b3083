// The standard output of a batch command. The command writes to stream(); the bytes go to
// the file descriptor through a buffer (a piece larger than it, such as a listing held whole
// until it is complete, in one write of its own), and the first write that fails keeps its errno and
// puts the stream in error, so that later writes are dropped. finish() writes what is left
// and turns a failed output into a failed job: a command's results that did not reach their
// reader (a full disk, /dev/full, a closed pipe: SIGPIPE is held back for the writes) are no
// success.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace payroll {

class BatchOutput {
 public:
  explicit BatchOutput(int fd);
  BatchOutput(const BatchOutput&) = delete;
  BatchOutput& operator=(const BatchOutput&) = delete;

  std::ostream& stream() { return stream_; }

  /// `status` when everything written reached the descriptor; otherwise 1 (or the failed
  /// command's own status), after "<command>: standard output: <Greek text> (<DOS code>)"
  /// on `err`.
  int finish(int status, std::ostream& err, std::string_view command);

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(int fd);
    int error() const { return error_; }

   protected:
    int overflow(int c) override;
    /// A piece at least as large as the buffer goes out as it is, after what is held.
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

   private:
    bool write_out();
    bool write_all(const char* data, std::size_t size);
    int fd_;
    int error_ = 0;  // errno of the first failed write; 0 while every write succeeded
    std::array<char, 64 * 1024> bytes_;
  };

  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace payroll
