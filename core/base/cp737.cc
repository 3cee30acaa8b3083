/*
 * Converts text between CP737 and UTF-8. Towards UTF-8 each byte is looked up in kCp737ToUnicode;
 * the way back decodes one character at a time and searches a table derived from the same one.
 */
#include "core/base/cp737.h"

#include <algorithm>

namespace payroll {

namespace {

// Writes at most three bytes, so `cp` must stay below 0x10000. Α, U+0391, gives 0xCE 0x91.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reverse table for the run-time conversion, built once, sorted by character for a binary
// search (every Greek name in a folder listing is converted letter by letter).
struct ReverseTable {
  std::array<std::pair<char32_t, std::uint8_t>, 128> entries{};
  ReverseTable() {
    for (int b = 0x80; b < 256; ++b) entries[b - 0x80] = {kCp737ToUnicode[b], static_cast<std::uint8_t>(b)};
    std::sort(entries.begin(), entries.end());
  }
  std::optional<std::uint8_t> find(char32_t cp) const {
    // ASCII is the same in both encodings, so the table holds only the upper 128 bytes.
    if (cp < 0x80) return static_cast<std::uint8_t>(cp);
    // Pairs compare by character first, so byte 0 in the key finds the character's first entry.
    const auto it = std::lower_bound(entries.begin(), entries.end(), std::pair{cp, std::uint8_t{0}});
    if (it != entries.end() && it->first == cp) return it->second;
    return std::nullopt;
  }
};

}  // namespace

std::string cp737_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) append_utf8(out, kCp737ToUnicode[static_cast<std::uint8_t>(c)]);
  return out;
}

std::string utf8_to_cp737(std::string_view text, char replacement) {
  static const ReverseTable reverse;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t start = i;
    long cp = detail::decode_utf8(text.data(), text.size(), i);
    if (cp < 0) {
      out += replacement;
      // Only one byte is skipped, however far the decoder went, so a valid character right after a
      // bad byte is kept.
      i = start + 1;
      continue;
    }
    auto b = reverse.find(static_cast<char32_t>(cp));
    out += b ? static_cast<char>(*b) : replacement;
  }
  return out;
}

}  // namespace payroll
