/*
 * Compares whole prompt texts, converted from cp737 to UTF-8, and checks that FixedPrompts returns
 * the given answer or else the default passed in.
 */
#include "core/calc/prompts.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(PromptsTest, TextsEndWithTheEnterSignAndTheDefault) {
  EXPECT_EQ(cp737_to_utf8(days_worked_prompt(30)), " Μέρες εργασίας; (\x11─┘  = 30) ");
  EXPECT_EQ(cp737_to_utf8(days_worked_prompt(120)), " Μέρες εργασίας; (\x11─┘  = 120) ");
  EXPECT_EQ(cp737_to_utf8(allowance_days_prompt()), " Μέρες υπολ. επιδομάτων; (\x11─┘  = 30) ");
  EXPECT_EQ(cp737_to_utf8(strike_days_prompt("ΠΑΠΑΣ ΝΙΚΟΣ"_cp)),
            "ΠΑΠΑΣ ΝΙΚΟΣ: Μέρες απεργίας; (\x11─┘  = 0) ");
  // 194 tenths keep their decimal; the 60 tenths of the next case are shown as a whole number.
  EXPECT_EQ(cp737_to_utf8(compensation_days_prompt(19.4)), " Μέρες αποζημίωσης; (\x11─┘  = 19.4) ");
  EXPECT_EQ(cp737_to_utf8(compensation_days_prompt(6)), " Μέρες αποζημίωσης; (\x11─┘  = 6) ");
  // The Enter sign is byte 0x11 and the line-drawing bytes of code page 737.
  EXPECT_NE(days_worked_prompt(30).find("\x11\xC4\xD9"), std::string::npos);
}

TEST(PromptsTest, FixedAnswersOrTheDefault) {
  FixedPrompts given(20, 10, 2);
  // The given answers differ from the defaults passed and from each other, so a mix-up shows.
  EXPECT_EQ(given.days_worked("", 30), 20);
  EXPECT_EQ(given.allowance_days("", 30), 10);
  EXPECT_EQ(given.strike_days("", 0), 2);
  FixedPrompts none(std::nullopt, std::nullopt, std::nullopt);
  // The default comes from the call, so 120 is returned as readily as 30.
  EXPECT_EQ(none.days_worked("", 120), 120);
  EXPECT_EQ(none.allowance_days("", 30), 30);
  EXPECT_EQ(none.strike_days("", 0), 0);
}

}  // namespace
}  // namespace payroll
