/*
 * Types into each read_* widget through scripted keys and checks the converted value along with
 * the state of the field. Enter and Esc are tried separately, because an empty entry is a result
 * and an abandoned one is not. Most cases use the fixture's screen; tables of cases make a new
 * screen for each, so no keys or text carry over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/keys.h"
#include "ui/screen_testing.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

struct ReadTest : ::testing::Test {
  // Puts the field at column 20 of row 24, the same row on which refusals show their reason.
  void SetUp() override { t.screen.message_row(20); }
  TestScreen t;
};

TEST_F(ReadTest, DateWithoutYearTakesTheCurrentYear) {
  struct Case {
    std::string typed;
    Date date;
    bool valid;
    std::string text;
  } cases[] = {
      {"5/3", {5, 3, 2026}, true, "05/03/2026"},
      {"31/12/99", {30, 12, 1999}, true, "30/12/1999"},
      {"1.2.2024", {1, 2, 2024}, true, "01/02/2024"},
      {"15/01/2027", {15, 1, 2027}, true, "15/01/2027"},  // typed as the screens show it
      {"15/13/20", {15, 13, 2020}, false, "15/13/2020"},
  };
  // read_date turns day 31 into 30, and month 13 is kept in the date and text but marked not
  // valid. Two-digit years 99 and 20 become 1999 and 2020.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestScreen s;
    s.term.type(c.typed).press(keys::kEnter);
    const std::optional<DateReading> r = read_date(s.screen, 26);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->date, c.date);
    EXPECT_EQ(r->valid, c.valid);
    EXPECT_EQ(r->text, c.text);
  }
  t.term.press(keys::kEnter);
  // Enter on an empty field still gives a reading, though not a valid one; Esc below gives none.
  EXPECT_FALSE(read_date(t.screen, 26)->valid);  // nothing typed
  t.term.type("5/3").press(keys::kEsc);
  EXPECT_FALSE(read_date(t.screen, 26));
}

TEST(ReadCalendarDate, NoSuchDayIsAskedAgainWithTheReasonUntilADayOfTheCalendar) {
  TestScreen t;
  t.screen.full_screen();
  t.screen.write_text(1, 24, std::string(80, '#'), 0x1E);
  t.screen.set_window(20, 10, 60, 12);
  // Column 5, row 2 of a window starting at (20, 10) is column 24, row 11 of the screen.
  t.screen.goto_xy(5, 2);
  t.term.record_screens();
  t.term.type("31/02/2027").press(keys::kEnter);  // 30/02 would do for the pay rules
  t.term.type("31/01").press(keys::kEnter);       // the current year; the 31st stays
  const std::optional<Date> d = read_calendar_date(t.screen, 27);
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, (Date{31, 1, 2027}));
  EXPECT_EQ(t.term.bell_count(), 1);
  // While the date was asked again: the reason on row 24, the field wiped at its place.
  const ScreenCells& again = t.term.screens_at_keys()[11];
  // Ten characters and Enter are keys 0 to 10, so snapshot 11 is the screen as the first key of
  // the second entry is read. Its index 23 is row 24 and its index 10 is row 11.
  std::string row24, field;
  for (const Cell& c : again[23]) row24 += static_cast<char>(c.ch);
  for (int x = 24; x < 34; ++x) field += static_cast<char>(again[10][static_cast<std::size_t>(x - 1)].ch);
  EXPECT_EQ(cp737_to_utf8(row24),
            "Δεν υπάρχει αυτή η ημερομηνία: ημέρα/μήνας/έτος, π.χ. 15/01/2027" + std::string(16, ' '));
  EXPECT_EQ(field, std::string(10, ' '));
  EXPECT_EQ(t.text(1, 24, 80), std::string(80, '#'));  // row 24 as it was
  // The year is added for the parser only; the field keeps what was typed.
  EXPECT_EQ(t.text(24, 11, 10), "31/01     ");
  t.term.press(keys::kEnter).press(keys::kEsc);       // an empty entry is no date either
  EXPECT_FALSE(read_calendar_date(t.screen, 27));
}

TEST_F(ReadTest, NumberedChoiceAsksAgainUntilInRange) {
  // 9 is out of range and "1-" is no number, so both are asked again; 3 is taken.
  t.term.type("9").press(keys::kEnter).type("1-").press(keys::kEnter).type("3").press(keys::kEnter);
  int value = 1;
  EXPECT_EQ(read_numbered_choice(t.screen, 2, value, 1, 5), ' ');
  EXPECT_EQ(value, 3);
  // Each wrong entry was wiped; the field stayed at column 20.
  EXPECT_EQ(t.text(20, 24, 3), "   ");
  EXPECT_EQ(t.screen.where_x(), 20);
  EXPECT_EQ(t.term.keys_left(), 0u);
}

// A wrong number says which are taken at the end of the row while the field asks again.
TEST_F(ReadTest, NumberedChoiceTellsTheRangeOfAWrongNumber) {
  t.term.type("9").press(keys::kEnter);
  int value = 1;
  // The keys run out while the field asks again, which leaves the reason on the screen.
  EXPECT_THROW(read_numbered_choice(t.screen, 2, value, 1, 5), OutOfKeys);
  // 13 characters start at 81 - 13 = 68.
  EXPECT_EQ(t.text(68, 24, 13), "Από 1 μέχρι 5");
  EXPECT_EQ(t.term.bell_count(), 1);
  EXPECT_EQ(t.screen.where_x(), 20);
}

TEST_F(ReadTest, NumberedChoiceSignsEmptyAndEsc) {
  struct Case {
    std::vector<int> keys;
    std::optional<char> sign;
  } cases[] = {
      {{'+', keys::kEnter}, '+'},
      {{'-', keys::kEnter}, '-'},
      {{'.', keys::kEnter}, '.'},
      {{keys::kEnter}, ' '},
      {{'4', keys::kEsc}, std::nullopt},
  };
  for (const Case& c : cases) {
    TestScreen s;
    s.term.press(c.keys);
    int value = 2;
    EXPECT_EQ(read_numbered_choice(s.screen, 2, value, 1, 5), c.sign);
    // Signs, an empty entry and Esc leave the caller's value alone, even after a 4 was typed.
    EXPECT_EQ(value, 2);
  }
}

TEST_F(ReadTest, AmountsAndNumbers) {
  // A missing digit before or after the point is accepted: ".5" is 0.5 and "-12." is -12.
  t.term.type(".5").press(keys::kEnter);
  EXPECT_EQ(read_amount(t.screen, 10), 0.5);
  t.term.type("-12.").press(keys::kEnter);
  EXPECT_EQ(read_amount(t.screen, 10), -12);
  t.term.press(keys::kEnter);
  EXPECT_EQ(read_amount(t.screen, 10), 0);
  t.term.press(keys::kEnter);
  EXPECT_EQ(read_amount_with_default(t.screen, 10, 7.25), 7.25);
  // A typed 0 must not be mistaken for an empty entry, which gave 7.25 above.
  t.term.type("0").press(keys::kEnter);
  EXPECT_EQ(read_amount_with_default(t.screen, 10, 7.25), 0);
  t.term.type("-123").press(keys::kEnter);
  EXPECT_EQ(read_integer(t.screen, 6), -123);
  t.term.type("70000").press(keys::kEnter);
  // Too large a number stops at 65535 instead of wrapping round to 4464.
  EXPECT_EQ(read_whole_number(t.screen, 6), 65535);
  // Esc gives no number, not the default nor 0.
  t.term.type("3").press(keys::kEsc);
  EXPECT_FALSE(read_amount_with_default(t.screen, 10, 7.25));
  t.term.press(keys::kEsc);
  EXPECT_FALSE(read_whole_number(t.screen, 6));
}

TEST_F(ReadTest, TextAndPath) {
  t.term.type("Αλφα 1").press(keys::kEnter);
  // The digit is dropped as it is typed, and the space before it stays.
  EXPECT_EQ(read_text(t.screen, 10), "Αλφα "_cp);  // digits refused
  t.term.type("Αλφα 1").press(keys::kEnter);
  EXPECT_EQ(read_text(t.screen, 10, true), "Αλφα 1"_cp);
  t.term.type("c:\\Pay 2").press(keys::kEnter);
  // The path field drops the space, so "Pay 2" becomes "Pay2".
  EXPECT_EQ(read_path(t.screen, 20), "c:\\Pay2");
  t.term.type("ΑΒ").press(keys::kEsc);
  EXPECT_FALSE(read_text(t.screen, 10));
}

}  // namespace
}  // namespace payroll
