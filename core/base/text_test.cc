/*
 * Pins the text helpers to literal results, with Greek texts given as code-page-737 bytes so that
 * one character is one byte, as the helpers count them. The padding, splitting and name rules run
 * through tables of cases in a loop, whose failure message names the case. The edges covered
 * include empty texts, zero and negative widths, the 80-character cut and leading blanks.
 */
#include "core/base/text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(Text, UpperTextMakesAccentedSmallsPlainCapitals) {
  EXPECT_EQ(upper_text("άέήίόύώ"_cp), "ΑΕΗΙΟΥΩ"_cp);
  // Capitals that already carry an accent keep it; only the small letters lose theirs.
  EXPECT_EQ(upper_text("ϊϋς abc ΆΈ 1/"_cp), "ΙΥΣ ABC ΆΈ 1/"_cp);
  EXPECT_EQ(capitalise("αβγ"_cp), "Αβγ"_cp);
  EXPECT_EQ(capitalise(""), "");
}

TEST(Text, TrimCutsTo80First) {
  const std::string x79(79, 'x');
  EXPECT_EQ(trim_right("ab  "), "ab");
  EXPECT_EQ(trim_right("   "), "");
  // The cut leaves 79 letters and one blank, which then goes; trimming before cutting would leave
  // that blank at the end.
  EXPECT_EQ(trim_right(x79 + " yyyy"), x79);  // the "yyyy" lies past character 80
  EXPECT_EQ(trim_left("  ab "), "ab ");
  EXPECT_EQ(trim_left(""), "");
  // Two blanks and 85 letters are cut to 80 characters first, so 78 letters remain, not 80.
  EXPECT_EQ(trim_left("  " + std::string(85, 'z')), std::string(78, 'z'));
  EXPECT_EQ(trim_left("    "), "");
  EXPECT_EQ(trim_left(" a b"), "a b");  // only the blanks before the first character go
  EXPECT_EQ(trim_right("a b "), "a b");
}

TEST(Text, Contains) {
  EXPECT_TRUE(contains("ΤΚ"_cp, "Κ"_cp));
  EXPECT_TRUE(contains("1Δα"_cp, "Δα"_cp));
  EXPECT_TRUE(contains("ab", ""));
  EXPECT_FALSE(contains("", "a"));
  EXPECT_FALSE(contains("ab", "abc"));
  EXPECT_FALSE(contains("Τ"_cp, "τ"_cp));  // letters are compared as they are
}

TEST(Text, Blanks) {
  EXPECT_EQ(blanks(3), "   ");
  EXPECT_EQ(blanks(0), "");
  EXPECT_EQ(blanks(-2), "");
}

TEST(Text, PadByModeLetter) {
  struct Case {
    std::string_view text;
    int width;
    char mode;
    std::string_view expected;
  };
  // Greek and Latin letters that look alike are different bytes, so each needs its own case; the
  // small ones also check that the mode passes through upper().
  const char greek_k = "κ"_cp[0], greek_a = "Α"_cp[0], greek_d = "δ"_cp[0];
  const Case cases[] = {
      {"ABC", 8, 'c', "  ABC   "},
      {"AB", 7, 'C', "  AB   "},
      {"ABC", 8, 'K', "  ABC   "},
      {"ABC", 8, greek_k, "  ABC   "},
      {"ABC", 6, 'a', "ABC   "},
      {"ABC", 6, 'L', "ABC   "},
      {"ABC", 6, greek_a, "ABC   "},
      {"ABC", 6, 'd', "   ABC"},
      {"ABC", 6, 'R', "   ABC"},
      {"ABC", 6, greek_d, "   ABC"},
      {"ABCDEFGHIJ", 8, 'r', "ABCDEFGH"},
      {"ABCDEFGHIJ", 8, 'c', "ABCDEFGH"},
      {"ABC", 8, 'x', "ABC"},
      {"ABCDEFGHIJ", 8, 'x', "ABCDEFGH"},
      {"ABC", 0, 'c', ""},
      {"ABC", -4, 'r', ""},
  };
  for (const Case& c : cases) {
    // The mode is printed as a number because a lone Greek code-page byte is not valid UTF-8.
    EXPECT_EQ(pad(c.text, c.width, c.mode), c.expected)
        << c.text << " width " << c.width << " mode " << static_cast<int>(c.mode);
  }
}

TEST(Text, Spread) {
  EXPECT_EQ(spread("ΜΗΤΡΩΟ"_cp), "Μ Η Τ Ρ Ω Ο"_cp);
  EXPECT_EQ(spread("A"), "A");
  EXPECT_EQ(spread(""), "");
}

TEST(Text, SplitFirstWord) {
  struct Case {
    std::string text;
    std::string first, rest;
  };
  // Only the first blank splits: a second one stays at the head of the rest, and a leading one
  // leaves the first word empty.
  const Case cases[] = {
      {"PAPAS GIORGOS", "PAPAS", "GIORGOS"},
      {"PAPAS", "PAPAS", ""},
      {" GI", "", "GI"},
      {"A  B", "A", " B"},
      {"", "", ""},
      {std::string(80, 'x') + " y", std::string(80, 'x'), ""},  // blank past character 80
  };
  for (const Case& c : cases) {
    const FirstWord w = split_first_word(c.text);
    EXPECT_EQ(w.first, c.first) << c.text;
    EXPECT_EQ(w.rest, c.rest) << c.text;
  }
}

TEST(Text, NameMatchBySurnameAndFirstName) {
  struct Case {
    std::string_view name, surname, first_name;
    bool expected;
  };
  // The typed word must begin the surname, not the reverse, so ΠΑΠΑΣΟΓΛΟΥ does not find ΠΑΠΑΣ.
  const Case cases[] = {
      {"ΠΑΠ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, true},
      {"ΠΑΠ ΓΙ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, true},
      {"ΠΑΠ ΝΙ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, false},
      {"ΚΩΝ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, false},
      {"ΠΑΠΑΣΟΓΛΟΥ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, false},
      {" ΓΙ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, true},
      {""_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, true},
      {"ΟΛΑ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, true},
      {"ΟΛΑ ΝΙ"_cp, "ΠΑΠΑΣ"_cp, "ΓΙΩΡΓΟΣ"_cp, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name_match(c.name, c.surname, c.first_name), c.expected) << cp737_to_utf8(c.name);
  }
}

TEST(Text, YesNoText) {
  EXPECT_EQ(yes_no_text(true), "ναι"_cp);
  EXPECT_EQ(yes_no_text(false), "οχι"_cp);
}

}  // namespace
}  // namespace payroll
