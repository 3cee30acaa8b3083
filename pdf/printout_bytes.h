// A printout's bytes kept deflated (zlib) while they wait for its PDF: the text of a printout
// of a large office is held in a tenth or less of its size, and read back piece by piece as
// often as asked, more bytes still taken after a reading. A failure of zlib (no memory)
// throws IoError{162}.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace payroll {

class PrintoutBytes {
 public:
  PrintoutBytes();
  ~PrintoutBytes();
  PrintoutBytes(const PrintoutBytes&) = delete;
  PrintoutBytes& operator=(const PrintoutBytes&) = delete;

  void append(std::string_view bytes);
  /// Every byte appended so far, in order, handed to `piece` in pieces of up to 64 KB.
  void read(const std::function<void(std::string_view)>& piece);

 private:
  void deflate_pending(bool flush);

  struct Deflater;
  std::unique_ptr<Deflater> deflater_;
  std::string pending_;   // not deflated yet: up to a block
  std::string deflated_;  // the stream so far
};

}  // namespace payroll
