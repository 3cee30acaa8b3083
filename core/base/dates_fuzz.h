// Fuzz body of the date helpers. The first twelve input bytes are two dates as a record
// stores them (any values, as a damaged file may hold); the rest is a typed date text.
// Parsing never fails, a valid date lies in range, reads back from its own text and has a
// next day one day later; every helper takes any stored date without fault.
#pragma once

#include <algorithm>
#include <string>

#include "core/base/dates.h"
#include "core/base/fuzz_support.h"

namespace payroll {

inline Date fuzz_stored_date(const std::uint8_t* b) {
  auto field = [&](int i) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8)));
  };
  return {field(0), field(2), field(4)};
}

inline void fuzz_typed_date(std::string_view text) {
  const ParsedDate p = parse_date(text);
  if (p.valid) {
    fuzz_require(p.date.day >= 1 && p.date.day <= 30 && p.date.month >= 1 &&
                     p.date.month <= 12 && p.date.year > 1900,
                 "a valid date lies in range");
    // A typed date has ten characters: only four-digit years come back from the text.
    if (p.date.year <= 9999) {
      const ParsedDate again = parse_date(date_text(p.date));
      fuzz_require(again.valid && again.date == p.date, "a valid date reads back from its text");
    }
    if (p.date.year < 32767) {
      const Date next = next_day(p.date);
      fuzz_require(previous_day(next) == p.date && days(next, p.date) == 2,
                   "the next day is one day later and the day before it is the date");
    }
  }
  std::string completed(text);
  (void)complete_date_text(completed, 26);
}

inline void fuzz_stored_dates(Date a, Date b) {
  (void)days(a, b);
  (void)weekday(a);
  (void)next_day(a);
  (void)previous_day(a);
  (void)date_text(a);
  (void)date_text_short(a);
  (void)date_text_iso(a);
  (void)bonus_codes(a, b);
  const std::string text = date_text(b);
  fuzz_require(before_reference(text, a) != from_reference(text, a),
               "before and from a reference date are complements");
}

inline void fuzz_dates(FuzzInput data) {
  std::uint8_t stored[12] = {};
  std::copy_n(data.begin(), std::min(data.size(), sizeof stored), stored);
  fuzz_stored_dates(fuzz_stored_date(stored), fuzz_stored_date(stored + 6));
  fuzz_typed_date(fuzz_text(data.size() > sizeof stored ? data.subspan(sizeof stored) : FuzzInput{}));
}

}  // namespace payroll
