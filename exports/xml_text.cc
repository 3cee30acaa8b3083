#include "exports/xml_text.h"

#include <cstdint>

#include "core/base/cp737.h"

namespace payroll {

namespace {

// The characters of XML 1.0.
bool xml_char(char32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// An ASCII character of the text; the caller has kept the controls XML cannot hold out.
void append_ascii(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
  }
}

// The Greek letters of code page 737: capitals, small letters, accented and diaeresis forms.
bool converted_letter(std::uint8_t b) {
  return (b >= 128 && b <= 175) || (b >= 224 && b <= 240) || b == 244 || b == 245;
}

// The smallest code point of a sequence of each length: a larger sequence for a smaller code
// point (an over-long form) is not UTF-8.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::string xml_text(std::string_view cp737) {
  std::string out;
  out.reserve(cp737.size() * 2);
  for (char c : cp737) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 128) {
      if (xml_char(b)) append_ascii(out, c);
      else out += ' ';
    } else if (converted_letter(b)) {
      // Every Greek letter of the code page lies in U+0386..U+03CE: two bytes in UTF-8.
      const char32_t cp = kCp737ToUnicode[b];
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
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
