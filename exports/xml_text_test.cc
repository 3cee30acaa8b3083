#include "exports/xml_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace payroll
