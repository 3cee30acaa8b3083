#include "core/base/output_buffer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/base/numtext.h"

namespace payroll {

// A piece longer than the room left: what is held goes first, then the piece is held or,
// longer than the whole buffer, written as it is.
void OutputBuffer::put_long(std::string_view bytes) {
  flush();
  if (bytes.size() > kCapacity) return out_.write(bytes);
  std::memcpy(bytes_, bytes.data(), bytes.size());
  size_ = bytes.size();
}

// More than the room left: in pieces of at most a buffer, each after what is held.
void OutputBuffer::put_repeated_long(char c, int n) {
  while (n > 0) {
    const std::size_t chunk = std::min<std::size_t>(static_cast<std::size_t>(n), kCapacity);
    std::memset(room(chunk), c, chunk);
    commit(chunk);
    n -= static_cast<int>(chunk);
  }
}

void OutputBuffer::put_left(std::string_view t, int width) {
  if (width <= 0) return;
  const std::size_t kept = std::min(t.size(), static_cast<std::size_t>(width));
  put(t.substr(0, kept));
  put_repeated(' ', width - static_cast<int>(kept));
}

void OutputBuffer::put_right(std::string_view t, int width) {
  if (width <= 0) return;
  const std::size_t kept = std::min(t.size(), static_cast<std::size_t>(width));
  put_repeated(' ', width - static_cast<int>(kept));
  put(t.substr(0, kept));
}

// The values too large for a ScaledAmount or not finite, apart so that the common case keeps
// no AmountChars on its stack.
void OutputBuffer::put_amount_chars(double x, int width, int decimals) {
  const AmountChars chars(x, decimals);
  const std::string_view text = chars.text();
  put_repeated(chars.fill(), width - static_cast<int>(text.size()));
  put(text);
}

// Most amounts fit a ScaledAmount and most widths are a column's: the text is then written
// from its end straight into the buffer, over a run of blanks laid down in two stores.
void OutputBuffer::put_amount(double x, int width, int decimals) {
  const ScaledAmount scaled(x, decimals);
  if (!scaled.fits()) return put_amount_chars(x, width, decimals);
  const int size = scaled.size();
  if (width > kBlankRun) {
    put_repeated(' ', width - size);
    width = size;
  }
  const std::size_t length = static_cast<std::size_t>(std::max(width, size));
  char* const at = room(kBlankRun);
  std::memset(at, ' ', kBlankRun);
  scaled.write_ending_at(at + length);
  commit(length);
}

void OutputBuffer::put_int(long n) {
  char* at = room(24);
  commit(static_cast<std::size_t>(std::to_chars(at, at + 24, n).ptr - at));
}

void OutputBuffer::flush() {
  if (size_ == 0) return;
  // Emptied first, so that a failed write is reported once and never repeated.
  const std::size_t size = size_;
  size_ = 0;
  out_.write(std::string_view(bytes_, size));
}

}  // namespace payroll
