/*
 * Checks both message tables by converting their code-page-737 texts to UTF-8 and comparing them
 * with literals. Known codes must differ from the fallback, codes in the gaps must give it, and
 * selected texts are compared in full. A last sweep bounds the length of every text, the fallbacks
 * included.
 */
#include "core/base/messages.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// Comparing in UTF-8 lets the expected texts stand as plain literals and keeps a failure readable.
std::string utf8(std::string_view cp737) { return cp737_to_utf8(cp737); }

TEST(Messages, EveryKnownErrorCodeHasItsOwnText) {
  const int known[] = {2,   3,   4,   5,   6,   12,  15,  16,  17,  100, 101, 102, 103,
                       104, 105, 106, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
                       160, 161, 162, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209};
  // This only rules out the fallback, so it catches a lost case but lets 15 and 155 share their
  // text.
  for (int code : known) EXPECT_NE(utf8(run_time_error_text(code)), "Αγνωστο λάθος") << code;
  // Most of these codes lie just outside a known range, such as 99 and 107 around 100..106, where
  // a misplaced case would show.
  for (int code : {-1, 0, 1, 7, 11, 13, 14, 18, 99, 107, 149, 163, 199, 210, 65535})
    EXPECT_EQ(utf8(run_time_error_text(code)), "Αγνωστο λάθος") << code;
}

TEST(Messages, ErrorTextsCharacterForCharacter) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {2, "Δε βρίσκω το αρχείο"},
      {15, "Λάθος drive"},
      {155, "Λάθος drive"},
      {100, "Βρέθηκα έξω απο το αρχείο"},
      {152, "Το drive δεν είναι έτοιμο"},
      {162, "Ο υπολογιστής τάφτυσε"},
      {205, "Κάποια πράξη δημιούργησε υπερχείληση"},
      {209, "Ηδη είμαστε σε Overlay"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(run_time_error_text(c.code)), c.text) << c.code;
  // Capital letters carry no accent in these texts: the plain capital byte of code page 737.
  EXPECT_EQ(run_time_error_text(209).substr(0, 3), "\x86\x9B\x9E");
}

TEST(Messages, ExitCodeTexts) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {0, "Ευχαριστούμε για τη συνεργασία"},
      {3, "Ακαθάριστα - κρατήσεις <> καθαρά"},
      {6, "Αν προσπαθήσεις πολλές φορές θα κάνω FORMAT"},
      {7, "Λάθος Κλάδος"},
      {8, "Λάθος παράμετρος"},
      {4, "Λάθος"},  // never assigned
      {9, "Λάθος"},
      {-1, "Λάθος"},
      {205, "Λάθος"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(exit_code_text(c.code)), c.text) << c.code;
  // These texts are only required not to be the fallback; a change in their wording passes.
  for (int code : {1, 2, 5}) EXPECT_NE(utf8(exit_code_text(code)), "Λάθος") << code;
}

// The closing box holds a blank and the message inside one screen row.
TEST(Messages, EveryTextFitsTheClosingBox) {
  // The range runs past both tables on either side. The size is taken from the unconverted text,
  // where a character is one byte, so it equals the columns on the screen; in UTF-8 a Greek letter
  // would count twice.
  for (int code = -1; code < 300; ++code) {
    EXPECT_LE(run_time_error_text(code).size() + 1, 78u) << code;
    EXPECT_LE(exit_code_text(code).size() + 1, 78u) << code;
  }
}

}  // namespace
}  // namespace payroll
