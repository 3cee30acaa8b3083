#include "shell/access_prompt.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

char always_q() { return 'Q'; }

TEST(AccessPromptTest, EmptyCodeReadsNoKey) {
  TestScreen t;
  EXPECT_TRUE(ask_access_code(t.screen, {}, always_q));  // the script is empty: no read
}

TEST(AccessPromptTest, SmallLettersAreTypedCapitalsAndEchoedMasked) {
  AccessCode code = parse_access_code(access_code_line("ΑΒΓ"_cp));
  TestScreen t;
  t.term.type("αβγ");
  EXPECT_TRUE(ask_access_code(t.screen, code, always_q));
  EXPECT_EQ(t.term.keys_left(), 0u);
  EXPECT_EQ(t.text(1, 24, 80), std::string(80, ' '));  // the question is cleared afterwards
}

TEST(AccessPromptTest, ThreeWrongAttemptsFailAndEachReadsExactlyTheCodeLength) {
  AccessCode code = parse_access_code(access_code_line("AB"));
  TestScreen t;
  t.term.type("XYABAB");  // "XY", then "AB" on the second attempt
  EXPECT_TRUE(ask_access_code(t.screen, code, always_q));
  EXPECT_EQ(t.term.keys_left(), 2u);  // the third attempt never ran

  TestScreen wrong;
  wrong.term.type("ZAZB");
  wrong.term.press({keys::kUp, 'A'});  // an extended key counts as one wrong key
  EXPECT_FALSE(ask_access_code(wrong.screen, parse_access_code(access_code_line("ZZ")), always_q));
  EXPECT_EQ(wrong.term.keys_left(), 0u);
}

TEST(AccessPromptTest, PromptAndEcho) {
  AccessCode code = parse_access_code(access_code_line("ABC"));
  TestScreen t;
  t.term.type("AB");
  EXPECT_THROW(ask_access_code(t.screen, code, always_q), OutOfKeys);
  EXPECT_EQ(t.text(13, 24, 12), "Κωδικός ; QQ");
}

// The attempts after a wrong one say why they are asked again.
TEST(AccessPromptTest, AWrongCodeIsToldAtTheNextAttempt) {
  AccessCode code = parse_access_code(access_code_line("AB"));
  TestScreen t;
  t.term.type("XY");
  EXPECT_THROW(ask_access_code(t.screen, code, always_q), OutOfKeys);
  EXPECT_EQ(t.text(13, 24, 10), "Κωδικός ; ");
  EXPECT_EQ(t.text(68, 24, 13), "Λάθος κωδικός");
}

}  // namespace
}  // namespace payroll
