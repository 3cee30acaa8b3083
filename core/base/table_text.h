// Texts converted byte by byte through a table straight into an output buffer: each byte of
// a code-page-737 text stands for the few bytes of its form in the file (its UTF-8, an
// entity, an escape, or nothing). The files that write a text per field build their table
// once at compile time and pass each field through here, with no string per field.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/base/output_buffer.h"

namespace payroll {

/// What one byte becomes: up to seven bytes.
struct ByteText {
  char bytes[7];
  std::uint8_t size;
};

using ByteTable = std::array<ByteText, 256>;

/// The form of `text` by `table`, byte after byte.
void put_by_table(OutputBuffer& out, std::string_view text, const ByteTable& table);

}  // namespace payroll
