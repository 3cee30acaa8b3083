/*
 * Checks the code page 737 table, the `_cp` literals, the run-time UTF-8 conversions and the
 * capital letter rule. The table is compared with iconv, the rest with expected bytes or texts
 * written out by hand.
 */
#include "core/base/cp737.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace payroll {
namespace {

// The table must agree with the system's own CP737 converter for every byte.
TEST(Cp737, TableAgreesWithIconvForAllBytes) {
  iconv_t cd = iconv_open("UTF-32LE", "CP737");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    char32_t out = 0;
    char* inp = &in;
    // The four output bytes land directly in `out`, which gives the right value on a little-endian
    // host.
    char* outp = reinterpret_cast<char*>(&out);
    size_t inleft = 1, outleft = sizeof(out);
    ASSERT_NE(iconv(cd, &inp, &inleft, &outp, &outleft), static_cast<size_t>(-1)) << b;
    EXPECT_EQ(static_cast<unsigned>(out), static_cast<unsigned>(kCp737ToUnicode[b])) << "byte " << b;
  }
  iconv_close(cd);
}

TEST(Cp737, LiteralsAreConvertedAtCompileTime) {
  constexpr std::string_view m = "ΜΗΤΡΩΟ"_cp;
  static_assert(m.size() == 6);
  static_assert(static_cast<unsigned char>(m[0]) == 0x8B);  // Μ
  EXPECT_EQ(m, "\x8B\x86\x92\x90\x97\x8E");
  EXPECT_EQ("ά ς ╔"_cp, "\xE1 \xAA \xC9");
  EXPECT_EQ("abc"_cp, "abc");
}

TEST(Cp737, Utf8RoundTripAndReplacement) {
  std::string cp(256, '\0');
  for (int b = 0; b < 256; ++b) cp[b] = static_cast<char>(b);
  // This can only hold if no two bytes share a code point.
  EXPECT_EQ(utf8_to_cp737(cp737_to_utf8(cp)), cp);
  // The euro sign takes three UTF-8 bytes but yields a single replacement.
  EXPECT_EQ(utf8_to_cp737("Α€Β"), "\x80?\x81");
  EXPECT_EQ(utf8_to_cp737("\xCE"), "?");  // cut sequence
}

TEST(Cp737, UpperFollowsTheOfficeRule) {
  // Byte 170 less 25 is 145, the byte of Σ.
  EXPECT_EQ(cp737_to_utf8(std::string(1, upper('\xAA'))), "Σ");  // ς
  std::string accented(std::string("άέήίόύώϊϋ"_cp));
  std::string capitals;
  for (char c : accented) capitals += upper(c);
  EXPECT_EQ(capitals, "ΑΕΗΙΟΥΩΙΥ"_cp);
  EXPECT_EQ(upper('\xEA'), '\xEA');  // Ά stays
  EXPECT_EQ(upper('q'), 'Q');
  EXPECT_EQ(upper('\x98'), '\x80');  // α
  EXPECT_EQ(upper('\xAF'), '\x96');  // ψ
}

}  // namespace
}  // namespace payroll
