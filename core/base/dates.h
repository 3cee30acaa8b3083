// Dates on the office's 30/360 calendar: every month has 30 days for counting, day 31 is
// read as 30, a year has 360 days. Parsing of typed dates, day counts, date texts, weekday
// and the bonus codes of a period. Pure: today and the current year are passed in; no
// helper fails (an unreadable text gives an invalid date, never an error).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/date.h"

namespace payroll {

struct ParsedDate {
  Date date;   ///< what was read, completed; unread numbers are 0
  bool valid;  ///< all three numbers read, 1 <= day <= 30, 1 <= month <= 12, 1900 < year
};

/// Reads "d/m/y": t cut to 10 characters with a "/" appended; three numbers are read in
/// turn, each the digits up to the next character that is not a digit, which is skipped (a
/// number without digits is not read). The year is completed, day 31 becomes 30. Years that
/// do not fit the 16-bit field (above 32767) are invalid.
ParsedDate parse_date(std::string_view t);

/// The days of `month` (1..12) in the Gregorian calendar: February has 29 in the years
/// divisible by 4, except the centuries not divisible by 400. 0 for a month out of range.
int days_in_month(int month, int year);

/// A date that exists in the calendar: year above 1900, month 1..12, day 1..days_in_month().
/// 30/2 and 29/2/2009 are none. A day the bank debits or a loan ends on must be one; pay
/// periods count on 30/360 instead (parse_date() has read a typed 31st as the 30th).
bool is_calendar_date(Date d);

/// As parse_date, for a day of the calendar: day 31 stays 31, and the date is valid only
/// when it is also a calendar date (31/02 and 29/02 of a common year are not).
ParsedDate parse_calendar_date(std::string_view t);

/// Two-digit years: 0..60 become 2000..2060, 61..99 become 1961..1999; others stay.
int complete_year(int y);

/// Inclusive 30/360 day count from b to a (days(a, a) = 1; negative when a is before b):
/// (a.year - b.year) * 360 + (a.month - b.month) * 30 + (a.day - b.day) + 1, with both
/// years completed and day 31 counted as 30.
std::int32_t days(Date a, Date b);

/// The test of a rule that holds "from D": the date typed in t lies strictly before the
/// reference date (days(D, reference) <= 0). A t that is no valid date is compared as far
/// as parse_date() read it.
bool before_reference(std::string_view t, Date reference);

/// The exact complement: the date in t is on or after the reference date.
bool from_reference(std::string_view t, Date reference);

/// A date whose year is 0 (left out where the dates of a period are kept) in `payroll_year`;
/// other dates unchanged.
Date with_payroll_year(Date d, int payroll_year);

/// The next day: after day 30 (or 31) the 1st of the next month, after month 12 the next year.
Date next_day(Date d);

/// The previous day: before day 1 day 30 of the previous month, before month 1 month 12 of
/// the previous year. Day 31 counts as 30.
Date previous_day(Date d);

/// "dd/mm/yy".
std::string date_text_short(Date d);

/// "dd/mm/yyyy".
std::string date_text(Date d);

/// "yyyy-mm-dd", with a February day cut to 28: the 30/360 calendar's 29th and 30th of
/// February are no calendar dates.
std::string date_text_iso(Date d);

/// A date typed without its year gets the current one: t + " " + the current short year is
/// parsed, t is replaced by date_text() of the result (valid or not) and the validity is
/// returned.
bool complete_date_text(std::string& t, int current_short_year);

/// t without its "/" characters.
std::string strip_slashes(std::string_view t);

/// Day of the week, 0 Sunday .. 6 Saturday, by the Julian-day formula the office uses.
int weekday(Date d);

/// For every year from the year of `from` to the year of `to` (both completed): "1" when
/// 15/4 of that year lies in the period, "2" for 15/12, "3" for 1/7, in this order. A date
/// D lies in the period when days(D, from) > 0 and days(D, to) < 2.
std::string bonus_codes(Date from, Date to);

}  // namespace payroll
