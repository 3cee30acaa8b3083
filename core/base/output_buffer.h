// The bytes of a file's lines or elements built in place and handed to the output in one
// write: the files that write tens of fields per employee put each field straight into this
// buffer (amounts, padded texts, converted texts), with no string per field. A piece that
// does not fit the room left first writes out what is held, so any length goes through in
// order. Nothing reaches the output before flush(): the destructor drops what is held, as a
// run that stops part-way leaves its file unfinished anyway. The output's failures are its
// own (IoError from flush()).
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "core/base/numtext.h"
#include "core/base/report_output.h"

namespace payroll {

class OutputBuffer {
 public:
  static constexpr std::size_t kCapacity = 4096;

  explicit OutputBuffer(ReportOutput& out) : out_(out) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  /// Always inline: the files put a hundred pieces per employee, most of them literals of a
  /// few bytes, which then copy as a few moves (the optimising link left it a call).
  [[gnu::always_inline]] void put(std::string_view bytes) {
    if (bytes.empty()) return;  // an empty view may have no bytes at all to copy from
    if (bytes.size() > kCapacity - size_) return put_long(bytes);
    std::memcpy(bytes_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  void put(char c) { *room(1) = c; ++size_; }
  /// `n` times `c`; nothing when n <= 0. Inline, as put(): most calls pad a field by a few
  /// blanks, or by none (an amount of no width).
  void put_repeated(char c, int n) {
    if (n <= 0) return;
    const std::size_t count = static_cast<std::size_t>(n);
    // The first test tells the compiler what the second implies: no more than a buffer.
    if (count > kCapacity || count > kCapacity - size_) return put_repeated_long(c, n);
    std::memset(bytes_ + size_, c, count);
    size_ += count;
  }
  /// t left-aligned in `width`: cut to it or filled with blanks, as pad(t, width, 'L').
  void put_left(std::string_view t, int width);
  /// t right-aligned in `width`: blanks first, or its first `width` characters, as
  /// pad(t, width, 'R').
  void put_right(std::string_view t, int width);
  /// amount_text(x, width, decimals).
  void put_amount(double x, int width, int decimals);
  /// amount_text_or_blank(x, width, decimals): `width` blanks unless x > 0.
  void put_amount_or_blank(double x, int width, int decimals) {
    if (x > 0) put_amount(x, width, decimals);
    else put_repeated(' ', width);
  }
  /// n in decimal, unpadded.
  void put_int(long n);

  /// Room for `n` bytes (n <= kCapacity) at the end of what is held, to be filled and then
  /// taken with commit().
  char* room(std::size_t n) {
    if (n > kCapacity - size_) flush();
    return bytes_ + size_;
  }
  void commit(std::size_t n) { size_ += n; }

  /// Writes out what is held.
  void flush();

 private:
  // The widths of the amounts that are padded in place: the widest text of a ScaledAmount
  // and any width up to it.
  static constexpr int kBlankRun = 32;
  static_assert(kBlankRun >= ScaledAmount::kMaxSize);

  [[gnu::noinline, gnu::cold]] void put_amount_chars(double x, int width, int decimals);
  void put_long(std::string_view bytes);
  void put_repeated_long(char c, int n);

  ReportOutput& out_;
  std::size_t size_ = 0;
  char bytes_[kCapacity];
};

/// What `put` puts into a buffer, as a string: the string form of a writer in place.
template <class Put>
std::string buffered_text(Put&& put) {
  StringOutput text;
  OutputBuffer out(text);
  put(out);
  out.flush();
  return text.text();
}

}  // namespace payroll
