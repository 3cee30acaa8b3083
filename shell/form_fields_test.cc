/*
 * Checks how typed field text becomes a stored value and how values are shown. A table runs
 * accept_form_value over the kinds other than text, a second test covers capitals, and a third
 * calls the parsing and formatting functions directly. Literals are UTF-8 and are converted around
 * the form calls, which work on code page 737 text.
 */
#include "shell/form_fields.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// Blank entries differ by kind: money turns into "0.00" and a flag into "Ο", while small_number,
// word and date stay empty. Limits are tried on both sides, 15 and 16 for code, 65535 and 65536
// for word.
TEST(FormFields, ValuesAreCheckedAndShownByKind) {
  struct Case {
    FormFieldKind kind;
    const char* typed;
    bool accepted;
    const char* shown;  // the text after acceptance
  } cases[] = {
      {FormFieldKind::money, "12.5", true, "12.50"},
      {FormFieldKind::money, "", true, "0.00"},
      {FormFieldKind::money, ".", true, "0.00"},
      {FormFieldKind::money, "7.", true, "7.00"},
      {FormFieldKind::money, "1.2.3", false, "1.2.3"},
      {FormFieldKind::money, "-3.10", true, "-3.10"},  // a stored negative amount stays
      {FormFieldKind::small_number, "19", true, "19"},
      {FormFieldKind::small_number, "-1", true, "-1"},
      {FormFieldKind::small_number, "", true, ""},
      {FormFieldKind::small_number, "--", false, "--"},
      {FormFieldKind::small_number, "1-", false, "1-"},
      {FormFieldKind::code, "15", true, "15"},
      {FormFieldKind::code, "16", false, "16"},
      {FormFieldKind::word, "50106", true, "50106"},
      {FormFieldKind::word, "65535", true, "65535"},
      {FormFieldKind::word, "65536", false, "65536"},
      {FormFieldKind::word, "", true, ""},
      {FormFieldKind::hours, "18.25", true, "18.3"},
      {FormFieldKind::hours, "12", true, "12.0"},
      {FormFieldKind::hours, "1.2.", false, "1.2."},
      {FormFieldKind::date, "1/9", true, "01/09/2026"},
      {FormFieldKind::date, "31.12.25", true, "30/12/2025"},  // day 31 counts as 30
      {FormFieldKind::date, "  ", true, ""},                  // no date
      {FormFieldKind::date, "13/13", false, "13/13"},
      {FormFieldKind::date, "1/1/1900", false, "1/1/1900"},
      {FormFieldKind::flag, "Ν", true, "Ν"},
      {FormFieldKind::flag, "", true, "Ο"},
  };
  for (const Case& c : cases) {
    FormField field;
    field.kind = c.kind;
    field.width = 10;
    std::string text = utf8_to_cp737(c.typed);
    // The text is rewritten in place, so the next check reads the result of this call: "12.5" has
    // become "12.50", but the refused "1.2.3" must come back as typed. The 26 supplies a missing
    // year, so "1/9" gives 01/09/2026.
    EXPECT_EQ(accept_form_value(field, text, 26), c.accepted) << c.typed;
    EXPECT_EQ(cp737_to_utf8(text), c.shown) << c.typed;
  }
}

TEST(FormFields, TextIsCapitalisedUnlessTheFieldKeepsItsCase) {
  FormField field;
  field.kind = FormFieldKind::text;
  std::string text = utf8_to_cp737("παπάς κ");
  EXPECT_TRUE(accept_form_value(field, text, 26));
  EXPECT_EQ(cp737_to_utf8(text), "ΠΑΠΑΣ Κ");
  // The first half relies on capitals being on by default, and there the accent goes too (ά
  // becomes Α).
  field.capitals = false;
  text = utf8_to_cp737("κΤ");
  EXPECT_TRUE(accept_form_value(field, text, 26));
  EXPECT_EQ(cp737_to_utf8(text), "κΤ");
}

TEST(FormFields, KindsReadBackTheirValues) {
  EXPECT_EQ(money_from_text("  35.50"), 35.5);
  EXPECT_EQ(money_from_text("a"), std::nullopt);
  // Text that gives no value yields nullopt rather than 0, so callers choose their own fallback.
  EXPECT_EQ(small_number_from_text("40000"), std::nullopt);
  EXPECT_EQ(code_from_text(""), 0);
  EXPECT_EQ(date_from_text("01/09/2026"), (Date{1, 9, 2026}));
  EXPECT_EQ(date_from_text(""), Date{});
  EXPECT_EQ(date_value_text(Date{}), "");
  EXPECT_TRUE(flag_from_text(flag_text(true)));
  EXPECT_FALSE(flag_from_text(flag_text(false)));
}

}  // namespace
}  // namespace payroll
