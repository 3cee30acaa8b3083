/*
 * Pins down how entry-field text turns into numbers, mostly through tables of a text and its
 * expected value. The lenient readers are tried with trailing rubbish, missing digits and values
 * beyond their range, the strict one with texts it must refuse. One test changes the process's
 * locale and has to put it back.
 */
#include "core/base/number_entry.h"

#include <clocale>
#include <cmath>

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(NumberEntry, IntegerTakesTheLeadingNumberAndClamps) {
  const std::pair<std::string_view, int> cases[] = {
      {"12a", 12},      {"", 0},          {"-", 0},         {"+7", 7},
      {"-15", -15},     {"1-2", 1},       {"32767", 32767}, {"40000", 32767},
      {"-32768", -32768}, {"-40000", -32768}, {"99999999999999999999", 32767}, {"a12", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(integer_from_text(text), expected) << text;
}

TEST(NumberEntry, WholeNumberTakesTheLeadingDigitsAndClamps) {
  const std::pair<std::string_view, int> cases[] = {
      {"12a", 12}, {"", 0}, {"65535", 65535}, {"70000", 65535}, {"-5", 0}, {"007", 7},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(whole_number_from_text(text), expected) << text;
}

TEST(NumberEntry, AmountTakesTheLeadingNumber) {
  const std::pair<std::string_view, double> cases[] = {
      {"12a", 12},     {"", 0},         {"-", 0},       {"1.2.3", 1.2}, {"+.5", 0.5},
      {"-1.25", -1.25}, {"12.", 12},    {"1234567.89", 1234567.89},   {"0.1", 0.1},
      {"5-3", 5},
  };
  // The comparison is exact: parsing and the compiler's literal are both expected to give the same
  // nearest double.
  for (const auto& [text, expected] : cases) EXPECT_EQ(amount_from_text(text), expected) << text;
  // -0.0 equals 0.0 in a comparison, so only the sign bit can tell them apart.
  EXPECT_FALSE(std::signbit(amount_from_text("-0")));
}

TEST(NumberEntry, AmountIgnoresTheLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied because a later setlocale call may overwrite the text behind the pointer.
  std::string saved = before ? before : "C";
  // The second locale is tried only if the first is not installed; if both fail, the locale is
  // unchanged and the test can leave without restoring it.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "el_GR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(amount_from_text("1.5"), 1.5);
  // The locale belongs to the whole process, so later tests would inherit it. The check above does
  // not end the test when it fails, so this line is still reached.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberEntry, ExactIntegerNeedsTheWholeText) {
  EXPECT_EQ(exact_integer_from_text("12"), 12);
  EXPECT_EQ(exact_integer_from_text("-3"), -3);
  EXPECT_EQ(exact_integer_from_text("+4"), 4);
  EXPECT_EQ(exact_integer_from_text("12-"), std::nullopt);
  EXPECT_EQ(exact_integer_from_text("1.5"), std::nullopt);
  EXPECT_EQ(exact_integer_from_text(""), std::nullopt);
  EXPECT_EQ(exact_integer_from_text("+"), std::nullopt);
  // This is below the reader's cap of 2^40, so it is read in full and refused for exceeding
  // 2147483647.
  EXPECT_EQ(exact_integer_from_text("99999999999"), std::nullopt);
}

TEST(NumberEntry, CompleteAmountText) {
  EXPECT_EQ(complete_amount_text(""), "0");
  EXPECT_EQ(complete_amount_text("12."), "12.0");
  EXPECT_EQ(complete_amount_text(".5"), "0.5");
  EXPECT_EQ(complete_amount_text("."), "0.0");
  EXPECT_EQ(complete_amount_text("-.5"), "-.5");  // only a leading "." gets the "0"
}

}  // namespace
}  // namespace payroll
