/*
 * Writes code-page-737 text as quoted JSON strings in UTF-8. The output for each of the 256 byte
 * values is worked out at compile time, so a conversion at run time only looks bytes up and copies
 * them into the buffer. The string form runs the buffer form, so the two cannot differ.
 */
#include "core/base/json_text.h"

#include <cstdint>

#include "core/base/cp737.h"
#include "core/base/table_text.h"

namespace payroll {

namespace {

// What a code-page-737 byte becomes inside a JSON string: its UTF-8, the quote and the
// backslash escaped, a control character as a \u escape.
constexpr ByteText json_bytes(std::uint8_t b) {
  constexpr char kHex[] = "0123456789abcdef";
  ByteText x{};
  const char32_t cp = kCp737ToUnicode[b];
  const auto put = [&x](char c) { x.bytes[x.size++] = c; };
  if (cp == '"' || cp == '\\') {
    put('\\');
    put(static_cast<char>(cp));
  } else if (cp < 0x20) {
    for (const char c : {'\\', 'u', '0', '0', kHex[cp >> 4], kHex[cp & 0xF]}) put(c);
  } else if (cp < 0x80) {
    put(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // Two bytes carry 5 + 6 bits: U+0391, the capital alpha, gives 0xCE 0x91.
    put(static_cast<char>(0xC0 | (cp >> 6)));
    put(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // Three bytes carry 4 + 6 + 6 bits: U+2554 gives 0xE2 0x95 0x94.
    put(static_cast<char>(0xE0 | (cp >> 12)));
    put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    put(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return x;
}

constexpr ByteTable kJsonBytes = [] {
  ByteTable table{};
  for (std::size_t b = 0; b < table.size(); ++b) table[b] = json_bytes(static_cast<std::uint8_t>(b));
  return table;
}();

}  // namespace

void put_json_text(OutputBuffer& out, std::string_view cp737) {
  out.put('"');
  put_by_table(out, cp737, kJsonBytes);
  out.put('"');
}

std::string json_text(std::string_view cp737) {
  return buffered_text([cp737](OutputBuffer& out) { put_json_text(out, cp737); });
}

}  // namespace payroll
