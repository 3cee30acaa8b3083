#include "exports/xml_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/base/cp737.h"
#include "exports/xml_testing.h"

namespace payroll {
namespace {

struct Case {
  std::string_view in;
  std::string_view want;
};

TEST(XmlText, CodePageTextsBecomeUtf8ThatXmlHolds) {
  const Case cases[] = {
      {"ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, "ΠΑΠΑΔΟΠΟΥΛΟΣ"},
      {"ΤΕ193757"_cp, "ΤΕ193757"},                          // a loan code: CE A4 CE 95 ...
      {"άέήίόύώϊϋ ΆΈΉΊΌΎΏΪΫ ς"_cp, "άέήίόύώϊϋ ΆΈΉΊΌΎΏΪΫ ς"},  // accents, diaeresis, final sigma
      {"ΑΒ╔═╗░±≥"_cp, "ΑΒ"},                              // box drawing and signs dropped
      {"Α&Β<Γ>\"Δ'"_cp, "Α&amp;Β&lt;Γ&gt;&quot;Δ'"},
      {"ΚΑΡΑ\x01ΓΙΑΝΝΗΣ"_cp, "ΚΑΡΑ ΓΙΑΝΝΗΣ"},                // a control byte: one blank
      {std::string_view("A\0B\x1f" "C\x7f", 6), "A B C\x7f"},  // DEL is an XML character
      {"a\tb\rc\nd", "a\tb\rc\nd"},                          // the three controls XML holds
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(xml_text(c.in), c.want) << cp737_to_utf8(std::string(c.in));
}

TEST(XmlText, SettingTextsKeepWellFormedUtf8Only) {
  const Case cases[] = {
      {"http://www.gsis.gr/psp/2.3", "http://www.gsis.gr/psp/2.3"},
      {"μισθοδοσία@σχολείο.gr", "μισθοδοσία@σχολείο.gr"},
      {"a&b<c>\"d", "a&amp;b&lt;c&gt;&quot;d"},
      {"€ \xF0\x9F\x98\x80", "€ \xF0\x9F\x98\x80"},         // three and four bytes
      {"a\x92\x84z", "a  z"},                                // code-page bytes: each a blank
      {"a\xC0\x80z", "a z"},                                 // an over-long NUL
      {"a\xED\xA0\x80z", "a z"},                             // a surrogate
      {"a\xEF\xBF\xBEz", "a z"},                             // U+FFFE, not an XML character
      {"a\xCEz", "a z"},                                     // cut short by the next byte
      {"a\xCE", "a "},                                       // cut short by the end
      {"a\x01\tz", "a \tz"},
  };
  for (const Case& c : cases) EXPECT_EQ(xml_setting_text(c.in), c.want) << c.in;
}

// Whatever the bytes, the result stands in an element and in an attribute of a file that a
// parser we did not write accepts.
TEST(XmlText, EveryByteGivesAWellFormedFile) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  for (const std::string& text : {xml_text(every_byte), xml_setting_text(every_byte)}) {
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"" + text + "\">" +
                             text + "</a>\n";
    EXPECT_TRUE(testing::xmllint_accepts(file)) << file;
  }
}

// The code-page conversion as it was first written, a byte at a time into a growing string:
// kept as the reference that the conversion by table must equal byte for byte.
std::string reference_xml_text(std::string_view cp737) {
  std::string out;
  for (char c : cp737) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 128) {
      const bool xml_char = b == 0x9 || b == 0xA || b == 0xD || b >= 0x20;
      if (!xml_char) out += ' ';
      else if (c == '&') out += "&amp;";
      else if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else if (c == '"') out += "&quot;";
      else out += c;
    } else if ((b >= 128 && b <= 175) || (b >= 224 && b <= 240) || b == 244 || b == 245) {
      const char32_t cp = kCp737ToUnicode[b];
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// Random texts of every byte, short as a record's fields and long enough to cross the
// buffer's room (a long text goes in pieces), each put after some bytes already held.
TEST(XmlText, ConversionByTableEqualsTheReference) {
  std::mt19937 random(737);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> reserved(0, 5);
  const std::string_view reserved_bytes = "&<>\"\x01 ";
  const std::size_t lengths[] = {0, 1, 2, 9, 25, 80, 511, 512, 513, 700, 4096, 9000};
  for (int round = 0; round < 300; ++round) {
    for (std::size_t length : lengths) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i)
        text += round % 3 == 0 ? reserved_bytes[static_cast<std::size_t>(reserved(random))]
                               : static_cast<char>(byte(random));
      const std::string held(static_cast<std::size_t>(round * 13) % OutputBuffer::kCapacity, 'x');
      StringOutput out;
      OutputBuffer buffer(out);
      buffer.put(held);
      put_xml_text(buffer, text);
      buffer.flush();
      const std::string want = reference_xml_text(text);
      ASSERT_EQ(out.text(), held + want) << "length " << length << " round " << round;
      ASSERT_EQ(xml_text(text), want) << "length " << length << " round " << round;
    }
  }
}

}  // namespace
}  // namespace payroll
