/*
 * Pins the 30/360 day counts, the bonus periods, the compensation default and the timetable share
 * with tables of dates and expected numbers. Most rows share one service, 15/9/2012 to 21/6/2013
 * or 1/9 to 21/6, and vary the period around it, so that each end is clipped in turn. Rows with an
 * unset date check that the missing side stays open.
 */
#include "variants/subpay/service_days.h"

#include <gtest/gtest.h>

#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// Both ends count: from 15/9 to 30/9 is 30 − 15 + 1 = 16 days. The February row gives 28 because
// the release falls on the 28th; without it the month would count 30. A release on 21/6 of year 0
// has a day and a month, so it is a set date long before March 2013 and gives 0.
TEST(ServiceDaysTest, OverlapOfTheMonthWithTheService) {
  struct Case {
    const char* note;
    Date appointment, release;
    int month, year, days;
  } cases[] = {
      {"taken up on the 15th", on(15, 9, 2012), on(21, 6, 2013), 9, 2012, 16},
      {"released on the 21st", on(15, 9, 2012), on(21, 6, 2013), 6, 2013, 21},
      {"a whole month between", on(15, 9, 2012), on(21, 6, 2013), 1, 2013, 30},
      {"after the release", on(15, 9, 2012), on(21, 6, 2013), 7, 2013, 0},
      {"before taking up duty", on(15, 9, 2012), on(21, 6, 2013), 8, 2012, 0},
      {"within one month", on(10, 3, 2013), on(20, 3, 2013), 3, 2013, 11},
      {"day 31 counts as 30", on(31, 3, 2013), on(21, 6, 2013), 3, 2013, 1},
      {"February has 30 days", on(1, 9, 2012), on(28, 2, 2013), 2, 2013, 28},
      {"two-digit years completed", on(15, 9, 12), on(21, 6, 13), 9, 2012, 16},
      {"no release date: to the 30th", on(15, 9, 2012), Date{}, 6, 2013, 30},
      {"dates never entered", Date{}, Date{}, 3, 2013, 30},
      {"a year 0 date is 2000, not unset", Date{}, on(21, 6, 0), 3, 2013, 0},
      {"released before appointed", on(20, 3, 2013), on(10, 3, 2013), 3, 2013, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(service_days(c.appointment, c.release, c.month, c.year), c.days);
  }
}

// The period's own length caps the count: an appointment before 16/4 with no release gives the
// full 240 days for Christmas. An appointment after the period's last day gives 0, not a negative
// number.
TEST(ServiceDaysTest, BonusPeriodsClippedToTheService) {
  struct Case {
    const char* note;
    Date appointment, release;
    BonusKind kind;
    int year, days;
  } cases[] = {
      // 1/9 to 15/12: 3 × 30 + 15.
      {"Christmas, appointed 1/9", on(1, 9, 2010), on(21, 6, 2011), BonusKind::christmas, 2010, 105},
      {"Christmas, the whole period", on(1, 9, 2009), Date{}, BonusKind::christmas, 2010, 240},
      // 16/12/2010 to 15/4/2011 inside a service from 1/9/2010.
      {"Easter, served throughout", on(1, 9, 2010), on(21, 6, 2011), BonusKind::easter, 2011, 120},
      // 1/9/2010 to 21/6/2011 within 2/7/2010 .. 1/7/2011: 9 × 30 + 21.
      {"leave allowance", on(1, 9, 2010), on(21, 6, 2011), BonusKind::leave, 2011, 291},
      {"appointed after the bonus date", on(1, 9, 2011), Date{}, BonusKind::easter, 2011, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(bonus_service_days(c.appointment, c.release, c.kind, c.year), c.days);
  }
}

TEST(ServiceDaysTest, CompensationDaysFromTheSetting) {
  // 1/9/2011 to 21/6/2012: 360 − 90 + 21 = 291 days; 2 days per 30 gives 19.4.
  EXPECT_DOUBLE_EQ(compensation_default_days(on(1, 9, 2011), on(21, 6, 2012), on(30, 6, 2012), 2),
                   19.4);
  // A reference before the release ends the service there: 1/9 to 30/11, 90 days.
  EXPECT_DOUBLE_EQ(compensation_default_days(on(1, 9, 2011), on(21, 6, 2012), on(30, 11, 2011), 2),
                   6.0);
  // With no release set the reference closes the service: 1.5 × 90 ÷ 30 = 4.5.
  EXPECT_DOUBLE_EQ(compensation_default_days(on(1, 9, 2011), Date{}, on(30, 11, 2011), 1.5), 4.5);
  // The built-in setting gives nothing; without an appointment nothing is served.
  EXPECT_DOUBLE_EQ(compensation_default_days(on(1, 9, 2011), on(21, 6, 2012), on(30, 6, 2012), 0),
                   0);
  // The release alone is not enough: the missing appointment returns 0 before any days are
  // counted.
  EXPECT_DOUBLE_EQ(compensation_default_days(Date{}, on(21, 6, 2012), on(30, 6, 2012), 2), 0);
}

// Covers the three branches of reduced(): zero hours, hours below the full timetable, and hours at
// or above it. 30 of 24 must give 1, not 1.25.
TEST(ServiceDaysTest, TimetableShare) {
  struct Case {
    double hours, full, factor;
  } cases[] = {
      {0, 24, 1},  // a new record: a full timetable
      {12, 24, 0.5}, {24, 24, 1}, {30, 24, 1},  // extra hours are overtime
      {20, 40, 0.5},  // administrative staff
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hours << " of " << c.full);
    EXPECT_DOUBLE_EQ((Timetable{c.hours, c.full}.factor()), c.factor);
  }
}

}  // namespace
}  // namespace payroll
