// Code page 737 (Greek DOS) text: the byte-to-Unicode table, compile-time conversion of
// UTF-8 literals ("ΜΗΤΡΩΟ"_cp), run-time conversion at the edges (terminal, XML, JSON)
// and the Greek-aware capital letter rule of the office's programs.
//
// Inside the programs text is std::string holding code-page-737 bytes; UTF-8 appears only
// at the edges. A literal holding a character outside the code page does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payroll {

/// Unicode code point of every code-page-737 byte (controls map to themselves).
inline constexpr std::array<char32_t, 256> kCp737ToUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398,
    0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, 0x03A0,
    0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9,
    0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8,
    0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0,
    0x03C1, 0x03C3, 0x03C2, 0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03C9, 0x03AC, 0x03AD, 0x03AE, 0x03CA, 0x03AF, 0x03CC, 0x03CD,
    0x03CB, 0x03CE, 0x0386, 0x0388, 0x0389, 0x038A, 0x038C, 0x038E,
    0x038F, 0x00B1, 0x2265, 0x2264, 0x03AA, 0x03AB, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

/// The code-page-737 byte of a Unicode code point, or nothing when the code page lacks it.
constexpr std::optional<std::uint8_t> cp737_from_unicode(char32_t cp) {
  if (cp < 0x80) return static_cast<std::uint8_t>(cp);
  for (int b = 0x80; b < 256; ++b)
    if (kCp737ToUnicode[b] == cp) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

namespace detail {

/// Decodes one UTF-8 sequence at text[i]; advances i. Returns -1 on a malformed sequence.
constexpr long decode_utf8(const char* text, std::size_t size, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + extra >= size) return -1;
  long cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= size || (byte(i + k) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

template <std::size_t N>
struct Cp737Bytes {
  char data[N]{};
  std::size_t size = 0;
};

/// The compile-time conversion: throwing inside consteval makes a bad literal an error.
template <char... S>
consteval auto convert_literal() {
  constexpr char text[] = {S..., '\0'};
  constexpr std::size_t n = sizeof...(S);
  Cp737Bytes<n + 1> out{};
  std::size_t i = 0;
  while (i < n) {
    long cp = decode_utf8(text, n, i);
    if (cp < 0) throw "malformed UTF-8 in a code-page-737 literal";
    auto b = cp737_from_unicode(static_cast<char32_t>(cp));
    if (!b) throw "character not in code page 737";
    out.data[out.size++] = static_cast<char>(*b);
  }
  return out;
}

template <char... S>
inline constexpr auto kCp737Literal = convert_literal<S...>();

}  // namespace detail

// The literal's characters come as a pack (the string literal operator template that GCC
// and clang both accept): the standard form, a literal as a class-type template argument,
// crashes clang 14 when two such literals meet in one initializer list.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
/// "ΜΗΤΡΩΟ"_cp: the code-page-737 bytes of a UTF-8 literal, with static storage.
template <typename Char, Char... S>
constexpr std::string_view operator""_cp() {
  return {detail::kCp737Literal<S...>.data, detail::kCp737Literal<S...>.size};
}
#pragma GCC diagnostic pop

/// UTF-8 of code-page-737 text (for the terminal, the XML file and JSON).
std::string cp737_to_utf8(std::string_view text);

/// Code-page-737 bytes of UTF-8 text; a character outside the code page becomes `replacement`.
/// Malformed UTF-8 bytes are taken one by one as the replacement too.
std::string utf8_to_cp737(std::string_view text, char replacement = '?');

/// Capital of a code-page-737 letter: small Greek letters to their capitals (final sigma to
/// Σ), accented smalls to the plain capital, a..z to A..Z; every other byte unchanged
/// (accented capitals stay as they are).
constexpr std::uint8_t upper(std::uint8_t c) {
  if (c >= 152 && c <= 169) return c - 24;   // α..σ
  if (c >= 170 && c <= 175) return c - 25;   // ς τ υ φ χ ψ (ς becomes Σ)
  if (c >= 'a' && c <= 'z') return c - 32;
  switch (c) {
    case 224: case 233: return 151;           // ω ώ -> Ω
    case 225: return 128;                     // ά -> Α
    case 226: return 132;                     // έ -> Ε
    case 227: return 134;                     // ή -> Η
    case 228: case 229: return 136;           // ϊ ί -> Ι
    case 230: return 142;                     // ό -> Ο
    case 231: case 232: return 147;           // ύ ϋ -> Υ
    default: return c;
  }
}

constexpr char upper(char c) {
  return static_cast<char>(upper(static_cast<std::uint8_t>(c)));
}

/// True for the capital, small and accented small Greek letters of the code page.
constexpr bool is_greek_letter(std::uint8_t c) {
  return (c >= 128 && c <= 175) || (c >= 224 && c <= 233);
}

}  // namespace payroll
