/*
 * Pins down the date helpers with tables of inputs and expected results, most rows sitting on a
 * boundary: day 30 against 31, the turn of a month or year, the two-digit year limits, leap years.
 * Dates that fail validation are compared as well, since callers get the numbers read even when
 * the flag is false. One test walks a whole year to check that next_day, previous_day and days
 * agree with each other.
 */
#include "core/base/dates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace payroll {

// Lets failed expectations print a date as d/m/y. It stands in the namespace of Date, outside the
// unnamed one, so that argument-dependent lookup finds it from inside GoogleTest.
std::ostream& operator<<(std::ostream& os, const Date& d) {
  return os << d.day << '/' << d.month << '/' << d.year;
}

namespace {

TEST(Dates, ParseDate) {
  struct Case {
    std::string text;
    Date date;
    bool valid;
  };
  // In the row with the leading blank, that blank closes an empty first number, so 1 moves to the
  // month and 2 to the year, completed to 2002; 2020 is never reached. An empty text gives year
  // 2000 because the unread 0 is completed too.
  const Case cases[] = {
      {"31/12/99", {30, 12, 1999}, true},
      {"1/2/24", {1, 2, 2024}, true},
      {"12/05/61", {12, 5, 1961}, true},
      {"30/2/2020", {30, 2, 2020}, true},
      {"01/01/1901", {1, 1, 1901}, true},
      {"1.2.2020", {1, 2, 2020}, true},         // any non-digit separates
      {"15/4 24", {15, 4, 2024}, true},         // the form complete_date_text builds
      {"1/2/2020garbage", {1, 2, 2020}, true},  // only 10 characters are read
      {"15/13/2020", {15, 13, 2020}, false},
      {"0/1/2020", {0, 1, 2020}, false},
      {"1/1/1900", {1, 1, 1900}, false},
      {"1/1/40000", {1, 1, 32767}, false},  // does not fit the year field
      {"1/2", {1, 2, 2000}, false},         // two numbers only
      {"1//2020", {1, 0, 2020}, false},
      {" 1/2/2020", {0, 1, 2002}, false},  // the blank ends an empty first number
      {"", {0, 0, 2000}, false},
  };
  for (const Case& c : cases) {
    const ParsedDate p = parse_date(c.text);
    EXPECT_EQ(p.date, c.date) << '"' << c.text << '"';
    EXPECT_EQ(p.valid, c.valid) << '"' << c.text << '"';
  }
}

TEST(Dates, CalendarDates) {
  struct Case {
    Date date;
    bool calendar;
  };
  // 29/2/1900 fails on the year limit alone, before the month length matters, so 2100 is the row
  // that tests the century rule.
  const Case cases[] = {
      {{28, 2, 2009}, true},  {{29, 2, 2009}, false}, {{30, 2, 2009}, false},
      {{29, 2, 2008}, true},  {{29, 2, 2000}, true},  // a century divisible by 400
      {{29, 2, 2100}, false},                                // a century that is not
      {{30, 4, 2010}, true},  {{31, 4, 2010}, false}, {{31, 3, 2010}, true},
      {{0, 3, 2010}, false},  {{1, 13, 2010}, false}, {{1, 0, 2010}, false},
      {{1, 1, 1900}, false},  {{1, 1, 1901}, true},   {{1, 1, 0}, false},
      {{31, 1, 2027}, true},  {{31, 12, 2027}, true}, {{29, 2, 1900}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_calendar_date(c.date), c.calendar) << c.date;
  EXPECT_EQ(days_in_month(2, 2024), 29);
  EXPECT_EQ(days_in_month(12, 2024), 31);
  EXPECT_EQ(days_in_month(13, 2024), 0);
  // A typed 31st is read as the 30th, which every month but February has.
  EXPECT_TRUE(is_calendar_date(parse_date("31/04/2010").date));
  // Read as the 30th, the day still exceeds the 28 days of February 2010.
  EXPECT_FALSE(is_calendar_date(parse_date("31/02/2010").date));
}

TEST(Dates, WithPayrollYear) {
  EXPECT_EQ(with_payroll_year({30, 12, 0}, 2010), (Date{30, 12, 2010}));
  EXPECT_EQ(with_payroll_year({30, 12, 2009}, 2010), (Date{30, 12, 2009}));
}

TEST(Dates, ParseCalendarDateKeepsTheDayAsTyped) {
  struct Case {
    std::string text;
    Date date;
    bool valid;
  };
  // "15/01" shows why the flag must be checked: the date looks complete, with year 2000, but only
  // two numbers were read.
  const Case cases[] = {
      {"31/01/2027", {31, 1, 2027}, true},  // not the 30th of the pay rules
      {"15/01/2027", {15, 1, 2027}, true},  {"15/1/27", {15, 1, 2027}, true},
      {"31/02/2027", {31, 2, 2027}, false}, {"30/02/2027", {30, 2, 2027}, false},
      {"29/02/2028", {29, 2, 2028}, true},  {"29.02.2027", {29, 2, 2027}, false},
      {"15/13/2027", {15, 13, 2027}, false}, {"15/01", {15, 1, 2000}, false},
  };
  for (const Case& c : cases) {
    const ParsedDate p = parse_calendar_date(c.text);
    EXPECT_EQ(p.date, c.date) << '"' << c.text << '"';
    EXPECT_EQ(p.valid, c.valid) << '"' << c.text << '"';
  }
}

TEST(Dates, CompleteYear) {
  // 60 and 61 are the two sides of the century switch; 100 and -1 lie just outside the short years
  // and stay as they are.
  const int cases[][2] = {{0, 2000}, {60, 2060}, {61, 1961}, {99, 1999},
                          {100, 100}, {2024, 2024}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(complete_year(c[0]), c[1]) << c[0];
}

TEST(Dates, DaysOn360DayCalendar) {
  struct Case {
    Date a, b;
    std::int32_t expected;
  };
  // The -358 row is counted backwards: -11 * 30 - 29 + 1. Since the count includes both ends, the
  // same day gives 1 and the day before gives 0, not -1.
  const Case cases[] = {
      {{30, 12, 2024}, {1, 1, 2024}, 360},
      {{1, 2, 2024}, {30, 1, 2024}, 2},
      {{15, 4, 2024}, {15, 4, 2024}, 1},
      {{31, 12, 2024}, {1, 1, 2024}, 360},  // day 31 counts as 30
      {{1, 1, 24}, {1, 1, 2024}, 1},        // years completed first
      {{1, 1, 2024}, {2, 1, 2024}, 0},
      {{1, 1, 2024}, {30, 12, 2024}, -358},
      {{1, 1, 2025}, {30, 12, 2024}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(days(c.a, c.b), c.expected) << c.a << " from " << c.b;
}

TEST(Dates, ReferenceTestsAreExactComplements) {
  const Date reference{30, 6, 2024};
  struct Case {
    std::string text;
    bool before;
  };
  // "31/5/24" is read as 30/5, a count of -29 and so before; "31/6/2024" is read as 30/6, the
  // reference itself, with a count of 1.
  const Case cases[] = {
      {"29/6/2024", true},
      {"31/5/24", true},
      {"30/6/2024", false},  // a reference equal to D counts as before D
      {"31/6/2024", false},
      {"1/7/2024", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(before_reference(c.text, reference), c.before) << c.text;
    EXPECT_EQ(from_reference(c.text, reference), !c.before) << c.text;
  }
}

TEST(Dates, NextAndPreviousDay) {
  struct Case {
    Date d, next, previous;
  };
  // 30/1 and 31/1 have the same neighbours, so stepping forward from a 31st and back again lands
  // on the 30th.
  const Case cases[] = {
      {{15, 1, 2024}, {16, 1, 2024}, {14, 1, 2024}},
      {{30, 1, 2024}, {1, 2, 2024}, {29, 1, 2024}},
      {{31, 1, 2024}, {1, 2, 2024}, {29, 1, 2024}},
      {{1, 2, 2024}, {2, 2, 2024}, {30, 1, 2024}},
      {{30, 12, 2024}, {1, 1, 2025}, {29, 12, 2024}},
      {{1, 1, 2025}, {2, 1, 2025}, {30, 12, 2024}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(next_day(c.d), c.next) << c.d;
    EXPECT_EQ(previous_day(c.d), c.previous) << c.d;
  }
}

TEST(Dates, AYearOfNextDaysIs360Days) {
  const Date first{1, 1, 2024};
  Date d = first;
  // 359 steps lead from the first to the last of 360 days. Starting on the 1st, the walk never
  // meets a 31st, so previous_day must undo each step exactly.
  for (int i = 1; i < 360; ++i) {
    const Date next = next_day(d);
    ASSERT_EQ(previous_day(next), d) << d;
    d = next;
  }
  EXPECT_EQ(d, (Date{30, 12, 2024}));
  EXPECT_EQ(days(d, first), 360);
}

TEST(Dates, DateTexts) {
  EXPECT_EQ(date_text_short({5, 3, 2024}), "05/03/24");
  EXPECT_EQ(date_text({5, 3, 2024}), "05/03/2024");
  EXPECT_EQ(date_text_iso({5, 3, 2024}), "2024-03-05");
  EXPECT_EQ(date_text_iso({30, 2, 2024}), "2024-02-28");
  // 2024 is a leap year, yet the 29th is still written as the 28th: the cut does not look at the
  // year.
  EXPECT_EQ(date_text_iso({29, 2, 2024}), "2024-02-28");
  EXPECT_EQ(date_text_iso({30, 4, 2024}), "2024-04-30");
  EXPECT_EQ(strip_slashes("15/04/2024"), "15042024");
}

TEST(Dates, CompleteDateTextAddsTheCurrentYear) {
  struct Case {
    std::string typed, shown;
    bool valid;
  };
  // The text is rewritten even when invalid, as "1/13" shows. A year already typed wins over the
  // current one, which then becomes an unread fourth number.
  const Case cases[] = {
      {"15/4", "15/04/2024", true},
      {"15/4/23", "15/04/2023", true},
      {"31/1/2025", "30/01/2025", true},
      {"1/13", "01/13/2024", false},
  };
  for (const Case& c : cases) {
    std::string t = c.typed;
    EXPECT_EQ(complete_date_text(t, 24), c.valid) << c.typed;
    EXPECT_EQ(t, c.shown) << c.typed;
  }
  std::string t = "1/3";
  // A one-digit current year works too: "1/3 5" completes 5 to 2005.
  EXPECT_TRUE(complete_date_text(t, 5));
  EXPECT_EQ(t, "01/03/2005");
}

TEST(Dates, Weekday) {
  struct Case {
    Date d;
    int expected;
  };
  // 29/2 and 1/3/2024 fall on either side of the month shift in weekday(), so their consecutive
  // results 4 and 5 show that the formula joins up there.
  const Case cases[] = {
      {{1, 1, 2000}, 6},    {{1, 1, 2024}, 1},   {{29, 2, 2024}, 4},
      {{1, 3, 2024}, 5},    {{22, 12, 2026}, 2}, {{25, 12, 2022}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(weekday(c.d), c.expected) << c.d;
}

TEST(Dates, BonusCodes) {
  struct Case {
    Date from, to;
    std::string expected;
  };
  // Codes come out year by year, hence "21" for December 2024 to April 2025. Within a year they
  // follow the order 1, 2, 3 and not the calendar, where 1 July precedes 15 December. The period
  // from 16/4 to 14/12 misses Easter and Christmas by one day each: the counts are 0 and 2, just
  // outside both limits.
  const Case cases[] = {
      {{1, 1, 2024}, {31, 12, 2024}, "123"},
      {{1, 5, 2024}, {30, 6, 2024}, ""},
      {{1, 12, 2024}, {30, 4, 2025}, "21"},
      {{15, 4, 2024}, {15, 4, 2024}, "1"},  // both ends belong to the period
      {{16, 4, 2024}, {14, 12, 2024}, "3"},
      {{1, 1, 2023}, {31, 12, 2024}, "123123"},
      {{1, 1, 24}, {30, 6, 24}, "1"},       // short years completed
      {{1, 1, 2025}, {31, 12, 2024}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(bonus_codes(c.from, c.to), c.expected) << c.from << " - " << c.to;
}

}  // namespace
}  // namespace payroll
