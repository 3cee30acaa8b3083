#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "ui/screen_testing.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

// A field edited at column 10 of row 24 (the message row).
struct FieldTest : ::testing::Test {
  Field edit(FieldKind kind, int max_length, std::string initial = {}) {
    Field field = make_field(kind, max_length);
    field.text = std::move(initial);
    t.screen.message_row(10);
    edit_field(t.screen, field);
    return field;
  }
  std::string shown(int length) { return t.text(10, 24, length); }

  TestScreen t;
};

TEST_F(FieldTest, TypingInsertsAtTheCursor) {
  t.term.type("13").press(keys::kLeft).type("2").press(keys::kEnter);
  Field f = edit(FieldKind::integer, 5);
  EXPECT_EQ(f.text, "123");
  EXPECT_FALSE(f.empty);
  EXPECT_EQ(f.last_key, keys::kEnter);
  EXPECT_EQ(shown(6), "123   ");
  EXPECT_EQ(t.screen.where_x(), 13);  // after the text
}

TEST_F(FieldTest, BackspaceAtTheStartDoesNothing) {
  t.term.press(keys::kLeft).press(keys::kLeft).press(keys::kLeft).press(keys::kBackspace);
  t.term.press(keys::kEnter);
  Field f = edit(FieldKind::path, 8, "ab");
  EXPECT_EQ(f.text, "ab");
  EXPECT_EQ(t.term.bell_count(), 0);
}

TEST_F(FieldTest, BackspaceAndDelRewriteWithAPad) {
  // "ABCDE": back over E, then delete C under the cursor.
  t.term.press(keys::kBackspace).press(keys::kLeft).press(keys::kLeft).press(keys::kDel);
  t.term.press(keys::kEnter);
  Field f = edit(FieldKind::path, 8, "ABCDE");
  EXPECT_EQ(f.text, "ABD");
  EXPECT_EQ(shown(8), "ABD     ");
}

TEST_F(FieldTest, DelAtTheEndDoesNothing) {
  t.term.press(keys::kDel).press(keys::kEnter);
  EXPECT_EQ(edit(FieldKind::path, 8, "AB").text, "AB");
}

TEST_F(FieldTest, FullFieldBeepsAndKeepsItsCharacters) {
  t.term.type("1234").press(keys::kEnter);
  Field f = edit(FieldKind::whole_number, 3);
  EXPECT_EQ(f.text, "123");
  EXPECT_EQ(t.term.bell_count(), 1);
  EXPECT_EQ(shown(4), "123 ");
}

TEST_F(FieldTest, RefusedCharactersAndKeysBeep) {
  t.term.type("7a-").press(keys::kUp).press(keys::kEnter);
  EXPECT_EQ(edit(FieldKind::whole_number, 5).text, "7");
  EXPECT_EQ(t.term.bell_count(), 3);
}

TEST_F(FieldTest, EscKeepsTheOldValue) {
  t.term.type("X").press(keys::kEsc);
  Field f = make_field(FieldKind::path, 8);
  f.text = "OLD";
  EXPECT_FALSE(edit_field(t.screen, f));
  EXPECT_EQ(f.text, "OLD");
  EXPECT_EQ(f.last_key, keys::kEsc);
}

TEST_F(FieldTest, EnterOnNothingIsEmpty) {
  t.term.press(keys::kEnter);
  Field f = edit(FieldKind::greek_text, 10);
  EXPECT_TRUE(f.empty);
  EXPECT_EQ(f.text, "");
}

TEST_F(FieldTest, LeftoversOfALongerTextDisappear) {
  t.screen.message_row(1);
  t.screen.write_text(10, 1, "ABCDE", 0x1B);
  t.term.press(keys::kBackspace).press(keys::kBackspace).press(keys::kBackspace);
  t.term.press(keys::kEnter);
  Field f = make_field(FieldKind::path, 5);
  f.text = "ABCDE";
  t.screen.goto_xy(10, 1);
  edit_field(t.screen, f);
  EXPECT_EQ(f.text, "AB");
  EXPECT_EQ(shown(6), "AB    ");
  EXPECT_EQ(t.screen.where_x(), 12);
}

TEST(FieldKinds, AllowedCharacters) {
  struct Case {
    FieldKind kind;
    std::string_view allowed;  // code-page-737 bytes
    std::string_view refused;
  } cases[] = {
      {FieldKind::greek_text, " '-./\\_ΑΩαωςάώϊϋ"_cp, "1Aa,:"_cp},
      {FieldKind::greek_text_digits, "09 Αω"_cp, "A+"_cp},
      {FieldKind::path, ".09:AZaz\\"_cp, " -/Α_"_cp},
      {FieldKind::date, " -./09"_cp, "+a:"_cp},
      {FieldKind::numbered_choice, "+-.09"_cp, " /"_cp},
      {FieldKind::integer, "+-09"_cp, ". "_cp},
      {FieldKind::whole_number, "09"_cp, "+-."_cp},
      {FieldKind::amount, "+-.09"_cp, ", "_cp},
  };
  for (const Case& c : cases) {
    const CharSet set = allowed_characters(c.kind);
    for (char ch : c.allowed)
      EXPECT_TRUE(set.test(static_cast<std::uint8_t>(ch))) << static_cast<int>(c.kind) << " " << ch;
    for (char ch : c.refused)
      EXPECT_FALSE(set.test(static_cast<std::uint8_t>(ch)))
          << static_cast<int>(c.kind) << " " << ch;
  }
  EXPECT_EQ(make_field(FieldKind::date, 20).max_length, 10);  // dd/mm/yyyy
  EXPECT_EQ(make_field(FieldKind::greek_text, 120).max_length, 80);
}

}  // namespace
}  // namespace payroll
