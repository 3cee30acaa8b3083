/*
 * Rewrites code-page-737 or UTF-8 text in the Latin characters a SEPA file may hold. Both public
 * functions first decode their input to Unicode characters and then share limited(), which
 * converts them one by one through append(), joins blanks, cuts to length and ends with the XML
 * conversion. Small Greek letters are turned into capitals first, so one table of Latin letters
 * serves both cases.
 */
#include "exports/sepa_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "exports/xml_text.h"

namespace payroll {
namespace {

// U+0390, the small iota with diaeresis and accent, lies apart from the other small letters.
bool small_greek(char32_t c) { return (c >= 0x3AC && c <= 0x3CE) || c == 0x390; }

/// The Latin letters of a Greek capital (accented forms included), in capitals; empty for
/// a character that is not one.
std::string_view capital_letters(char32_t c) {
  switch (c) {
    case 0x391: case 0x386: return "A";
    case 0x392: return "V";
    case 0x393: return "G";
    case 0x394: return "D";
    case 0x395: case 0x388: return "E";
    case 0x396: return "Z";
    case 0x397: case 0x389: return "I";
    case 0x398: return "TH";
    case 0x399: case 0x38A: case 0x3AA: return "I";
    case 0x39A: return "K";
    case 0x39B: return "L";
    case 0x39C: return "M";
    case 0x39D: return "N";
    case 0x39E: return "X";
    case 0x39F: case 0x38C: return "O";
    case 0x3A0: return "P";
    case 0x3A1: return "R";
    case 0x3A3: return "S";
    case 0x3A4: return "T";
    case 0x3A5: case 0x38E: case 0x3AB: return "Y";
    case 0x3A6: return "F";
    case 0x3A7: return "CH";
    case 0x3A8: return "PS";
    case 0x3A9: case 0x38F: return "O";
    default: return {};
  }
}

/// The capital of a small Greek letter; final sigma is sigma.
char32_t greek_capital(char32_t c) {
  // Call only for a character that small_greek accepts. Accented letters lie outside the regular
  // distance of 0x20, and final sigma, U+03C2, would land on U+03A2, which is no letter; hence
  // their own cases.
  switch (c) {
    case 0x3AC: return 0x391;
    case 0x3AD: return 0x395;
    case 0x3AE: return 0x397;
    case 0x3AF: case 0x3CA: case 0x390: return 0x399;
    case 0x3B0: case 0x3CB: case 0x3CD: return 0x3A5;
    case 0x3CC: return 0x39F;
    case 0x3CE: return 0x3A9;
    case 0x3C2: return 0x3A3;
    default: return c - 0x20;  // α..ω (U+03B1..U+03C9) to Α..Ω
  }
}

bool kept(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::u32string_view(U"/-?:().,'+ ").find(c) != std::u32string_view::npos;
}

std::string small(std::string_view capitals) {
  std::string out(capitals);
  // Right only for A to Z, which is all that capital_letters returns.
  for (char& ch : out) ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

/// One character in the set, appended; `next` is the character after it (0 at the end).
void append(std::string& out, char32_t c, char32_t next) {
  if (kept(c)) {
    out += static_cast<char>(c);
  } else if (small_greek(c)) {
    out += small(capital_letters(greek_capital(c)));
  } else if (const std::string_view latin = capital_letters(c); !latin.empty()) {
    out += latin.substr(0, 1);
    // Only a small Greek letter after it makes the rest small: "Θε" gives "The", while "ΘΕ" and a
    // final "Θ" give "TH".
    out += small_greek(next) ? small(latin.substr(1)) : std::string(latin.substr(1));
  } else {
    out += ' ';
  }
}

std::string limited(const std::vector<char32_t>& text, std::size_t length) {
  std::string latin;
  for (std::size_t i = 0; i < text.size(); ++i)
    append(latin, text[i], i + 1 < text.size() ? text[i + 1] : 0);
  std::string out;
  for (char c : latin)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  // The cut counts Latin letters and comes before the XML conversion, so nothing that conversion
  // adds counts or is cut in two. The trim follows because the cut may end on a blank.
  out = trim_right(out.substr(0, std::min(length, out.size())));
  return xml_setting_text(out);
}

}  // namespace

std::string sepa_text(std::string_view cp737, std::size_t length) {
  std::vector<char32_t> text;
  // Without the cast, codes above 127 would be negative indexes where char is signed.
  for (char c : cp737) text.push_back(kCp737ToUnicode[static_cast<unsigned char>(c)]);
  return limited(text, length);
}

std::string sepa_setting_text(std::string_view utf8, std::size_t length) {
  std::vector<char32_t> text;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    const long cp = detail::decode_utf8(utf8.data(), utf8.size(), i);
    // Going on one byte after the start keeps the loop moving and lets the bytes that follow be
    // decoded on their own.
    if (cp < 0) i = start + 1;  // a malformed byte: a character outside the set
    text.push_back(cp < 0 ? U'\uFFFD' : static_cast<char32_t>(cp));
  }
  return limited(text, length);
}

}  // namespace payroll
