/*
 * Reads typed dates and counts on a 30/360 calendar. Both parsers share one reader and one
 * plausibility test; they part over day 31, which parse_date turns into 30 and parse_calendar_date
 * keeps and checks against the Gregorian month. Reference tests and bonus codes rest on days(),
 * which completes short years itself, so stored dates can be passed as they are.
 */
#include "core/base/dates.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/base/numtext.h"

namespace payroll {
namespace {

constexpr std::size_t kDateTextLength = 10;
constexpr int kDaysInMonth = 30;
constexpr int kDaysInYear = 360;
// Numbers are read up to this value; anything larger is out of every range anyway.
constexpr long kNumberCap = 1'000'000;

// Only 31 is folded: a typed 32 stays 32 and still fails the range test in parse_date.
int counted_day(int day) { return day == 31 ? 30 : day; }

// Clamps rather than wraps: 40000 becomes 32767, where a plain cast would give -25536.
std::int16_t to_field(long v) {
  return static_cast<std::int16_t>(std::clamp<long>(v, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The three numbers of "d/m/y" as parse_date reads them, the year completed; `read` counts
// the numbers that had digits.
struct DateNumbers {
  long day = 0, month = 0, year = 0;
  int read = 0;
};

DateNumbers read_date_numbers(std::string_view t) {
  std::string s(t.substr(0, kDateTextLength));
  s += '/';
  long numbers[3] = {0, 0, 0};
  int read = 0;
  std::size_t pos = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t start = pos;
    long v = 0;
    // Capping at every digit keeps v * 10 within a 32-bit long and lets the numbers pass through
    // int unchanged.
    for (; pos < s.size() && is_digit(s[pos]); ++pos) v = std::min(v * 10 + (s[pos] - '0'), kNumberCap);
    if (pos > start) {
      numbers[k] = v;
      ++read;
    }
    ++pos;  // the separator
  }
  return {numbers[0], numbers[1], complete_year(static_cast<int>(numbers[2])), read};
}

bool plausible(const DateNumbers& n) {
  // The count matters because a missing year is 0 and completes to 2000, which would pass the year
  // test.
  return n.read == 3 && n.month >= 1 && n.month <= 12 && n.year > 1900 &&
         n.year <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

ParsedDate parse_date(std::string_view t) {
  const DateNumbers n = read_date_numbers(t);
  const long day = counted_day(static_cast<int>(n.day));
  const bool valid = plausible(n) && day >= 1 && day <= 30;
  return {{to_field(day), to_field(n.month), to_field(n.year)}, valid};
}

ParsedDate parse_calendar_date(std::string_view t) {
  const DateNumbers n = read_date_numbers(t);
  const Date d{to_field(n.day), to_field(n.month), to_field(n.year)};
  return {d, plausible(n) && is_calendar_date(d)};
}

int days_in_month(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool is_calendar_date(Date d) {
  // A month out of range has 0 days, so no day from 1 up can pass.
  return d.year > 1900 && d.day >= 1 && d.day <= days_in_month(d.month, d.year);
}

int complete_year(int y) {
  if (y >= 0 && y <= 60) return y + 2000;
  if (y >= 61 && y <= 99) return y + 1900;
  return y;
}

std::int32_t days(Date a, Date b) {
  // The final 1 makes both ends count: 1/2 from 30/1 of the same year is 30 - 29 + 1 = 2.
  return (complete_year(a.year) - complete_year(b.year)) * kDaysInYear +
         (a.month - b.month) * kDaysInMonth + (counted_day(a.day) - counted_day(b.day)) + 1;
}

bool before_reference(std::string_view t, Date reference) {
  return days(parse_date(t).date, reference) <= 0;
}

bool from_reference(std::string_view t, Date reference) { return !before_reference(t, reference); }

Date with_payroll_year(Date d, int payroll_year) {
  // This has to come before any year completion, which would turn 0 into 2000.
  if (d.year == 0) d.year = to_field(payroll_year);
  return d;
}

Date next_day(Date d) {
  int day = counted_day(d.day) + 1, month = d.month, year = d.year;
  if (day > kDaysInMonth) {
    day -= kDaysInMonth;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return {to_field(day), to_field(month), to_field(year)};
}

Date previous_day(Date d) {
  int day = counted_day(d.day) - 1, month = d.month, year = d.year;
  if (day < 1) {
    day = kDaysInMonth;
    if (--month < 1) {
      month = 12;
      --year;
    }
  }
  return {to_field(day), to_field(month), to_field(year)};
}

std::string date_text_short(Date d) {
  return digits(d.day, 2) + "/" + digits(d.month, 2) + "/" + digits(d.year, 2);
}

std::string date_text(Date d) {
  return digits(d.day, 2) + "/" + digits(d.month, 2) + "/" + digits(d.year, 4);
}

std::string date_text_iso(Date d) {
  const std::int16_t day = d.month == 2 ? std::min<std::int16_t>(d.day, 28) : d.day;
  return digits(d.year, 4) + "-" + digits(d.month, 2) + "-" + digits(day, 2);
}

bool complete_date_text(std::string& t, int current_short_year) {
  // The blank acts as a separator: "15/4 24" reads as 15, 4, 24, while in "15/4/23 24" the fourth
  // number is never reached.
  const ParsedDate p = parse_date(t + " " + int_text(current_short_year, 0));
  t = date_text(p.date);
  return p.valid;
}

std::string strip_slashes(std::string_view t) {
  std::string out;
  std::copy_if(t.begin(), t.end(), std::back_inserter(out), [](char c) { return c != '/'; });
  return out;
}

int weekday(Date d) {
  double m = d.month, y = d.year;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year. For 1/1/2000: m = 13, y = 1999, a = 19, b = 4, n = 428 + 730134 -
  // 13 + 1 + 4 = 730554, remainder 6, a Saturday.
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  const double a = std::trunc(y / 100);
  const double b = std::trunc(a / 4);
  const long n = static_cast<long>(std::trunc((m + 1) * 30.6001) + std::trunc(y * 365.25) +
                                   (b - a + 2) + d.day + 4);
  // A negative stored year can make n negative; adding 7 brings the remainder back into 0..6.
  return static_cast<int>((n % 7 + 7) % 7);
}

std::string bonus_codes(Date from, Date to) {
  struct BonusDay {
    std::int16_t day, month;
    char code;
  };
  // Easter on 15 April, Christmas on 15 December, the leave allowance on 1 July.
  constexpr BonusDay kBonusDays[] = {{15, 4, '1'}, {15, 12, '2'}, {1, 7, '3'}};
  std::string codes;
  for (int year = complete_year(from.year); year <= complete_year(to.year); ++year) {
    for (const BonusDay& b : kBonusDays) {
      const Date d{b.day, b.month, to_field(year)};
      // On the last day itself days(d, to) is 1, so the test includes it.
      if (days(d, from) > 0 && days(d, to) < 2) codes += b.code;
    }
  }
  return codes;
}

}  // namespace payroll
