#include "core/base/table_text.h"

#include <cstring>

namespace payroll {

void put_by_table(OutputBuffer& out, std::string_view text, const ByteTable& table) {
  // Each byte takes at most seven: the text goes through in pieces that fit the buffer.
  constexpr std::size_t kPiece = OutputBuffer::kCapacity / 8;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, kPiece);
    text.remove_prefix(piece.size());
    char* const start = out.room(piece.size() * sizeof(ByteText::bytes));
    char* at = start;
    for (const char c : piece) {
      const ByteText& x = table[static_cast<std::uint8_t>(c)];
      std::memcpy(at, x.bytes, sizeof x.bytes);  // the whole entry: one move of the bytes
      at += x.size;
    }
    out.commit(static_cast<std::size_t>(at - start));
  }
}

}  // namespace payroll
