#include "exports/xml_text.h"

#include <cstdint>

#include "core/base/cp737.h"
#include "core/base/table_text.h"

namespace payroll {

namespace {

// The characters of XML 1.0.
constexpr bool xml_char(char32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The Greek letters of code page 737: capitals, small letters, accented and diaeresis forms.
constexpr bool converted_letter(std::uint8_t b) {
  return (b >= 128 && b <= 175) || (b >= 224 && b <= 240) || b == 244 || b == 245;
}

// What a code-page-737 byte becomes in the file: at most an entity of six bytes.
constexpr ByteText xml_bytes(std::uint8_t b) {
  constexpr auto text = [](std::string_view t) {
    ByteText x{};
    for (std::size_t i = 0; i < t.size(); ++i) x.bytes[i] = t[i];
    x.size = static_cast<std::uint8_t>(t.size());
    return x;
  };
  if (b < 128) {
    switch (b) {
      case '&': return text("&amp;");
      case '<': return text("&lt;");
      case '>': return text("&gt;");
      case '"': return text("&quot;");
      default: {
        const char c = xml_char(b) ? static_cast<char>(b) : ' ';
        return text(std::string_view(&c, 1));
      }
    }
  }
  if (!converted_letter(b)) return {};  // box drawing and signs are dropped
  // Every Greek letter of the code page lies in U+0386..U+03CE: two bytes in UTF-8.
  const char32_t cp = kCp737ToUnicode[b];
  ByteText x{};
  x.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
  x.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
  x.size = 2;
  return x;
}

constexpr ByteTable kXmlBytes = [] {
  ByteTable table{};
  for (std::size_t b = 0; b < table.size(); ++b) table[b] = xml_bytes(static_cast<std::uint8_t>(b));
  return table;
}();

// An ASCII character of a setting's text; the caller has kept the controls XML cannot hold out.
void append_ascii(std::string& out, char c) {
  const ByteText& x = kXmlBytes[static_cast<std::uint8_t>(c)];
  out.append(x.bytes, x.size);
}

// The smallest code point of a sequence of each length: a larger sequence for a smaller code
// point (an over-long form) is not UTF-8.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

void put_xml_text(OutputBuffer& out, std::string_view cp737) {
  put_by_table(out, cp737, kXmlBytes);
}

std::string xml_text(std::string_view cp737) {
  return buffered_text([cp737](OutputBuffer& out) { put_xml_text(out, cp737); });
}

std::string xml_setting_text(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    const long cp = detail::decode_utf8(utf8.data(), utf8.size(), i);
    if (cp < 0) {
      out += ' ';  // a malformed byte, taken alone
      i = start + 1;
      continue;
    }
    const std::size_t length = i - start;
    if (cp < static_cast<long>(kSmallestOfLength[length]) || !xml_char(static_cast<char32_t>(cp)))
      out += ' ';
    else if (length == 1)
      append_ascii(out, utf8[start]);
    else
      out.append(utf8.substr(start, length));
  }
  return out;
}

}  // namespace payroll
