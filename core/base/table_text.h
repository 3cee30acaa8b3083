// Texts converted byte by byte through a table straight into an output buffer: each byte of
// a code-page-737 text stands for the few bytes of its form in the file (its UTF-8, an
// entity, an escape, or nothing). The files that write a text per field build their table
// once at compile time and pass each field through here, with no string per field.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/base/output_buffer.h"

namespace payroll {

/// What one byte becomes: up to seven bytes.
struct ByteText {
  char bytes[7];
  std::uint8_t size;
};

using ByteTable = std::array<ByteText, 256>;

/// The form of `text` by `table`, byte after byte. Inline, so that each writer's loop runs
/// over its own table (a call per field cost the XML file a few per cent).
inline void put_by_table(OutputBuffer& out, std::string_view text, const ByteTable& table) {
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
