/*
 * Pins the boundary of the dated rules: equal dates do not hold, and day 31 equals day 30. The
 * inline comparison is also checked against days(), and the table walk on dates around each
 * change.
 */
#include "core/calc/dated_rules.h"

#include <gtest/gtest.h>

#include "core/base/dates.h"

namespace payroll {
namespace {

TEST(DatedRulesTest, FromDHoldsWhenDIsStrictlyBeforeTheReference) {
  EXPECT_TRUE(holds_from(on(1, 4, 2010), on(30, 4, 2010)));   // from 1/M holds in month M
  EXPECT_FALSE(holds_from(on(1, 4, 2010), on(1, 4, 2010)));   // equal counts as before
  EXPECT_TRUE(holds_from(on(1, 4, 2010), on(2, 4, 2010)));
  EXPECT_FALSE(holds_from(on(1, 5, 2010), on(30, 4, 2010)));
  EXPECT_TRUE(holds_from(on(30, 12, 2009), on(1, 1, 2010)));
  EXPECT_FALSE(holds_from(on(31, 4, 2010), on(30, 4, 2010)));  // day 31 counts as 30
}

TEST(DatedRulesTest, AgreesWithTheDayCountOfTypedDates) {
  // "from D" is days(D, reference) <= 0: D strictly before the reference.
  const Date dates[] = {on(1, 1, 2008), on(30, 12, 2007), on(31, 12, 2007), on(1, 7, 2007),
                        on(30, 6, 2007), on(15, 4, 2010), on(31, 5, 2010), on(1, 6, 2010)};
  // All 64 pairs are compared, each date with itself included, where days() has to be above 0 for
  // the two to agree.
  for (Date d : dates)
    for (Date ref : dates)
      EXPECT_EQ(holds_from(d, ref), days(d, ref) <= 0)
          << d.day << "/" << d.month << "/" << d.year << " vs " << ref.day << "/" << ref.month;
}

TEST(DatedRulesTest, LastEntryThatHoldsWins) {
  constexpr DatedAmount table[] = {
      {on(1, 1, 2010), 92.40}, {on(1, 4, 2010), 67.20}, {on(1, 5, 2010), 92.40},
      {on(1, 6, 2010), 85.01}};
  EXPECT_EQ(dated_amount(table, 0, on(30, 12, 2009)), 0);
  EXPECT_EQ(dated_amount(table, 0, on(30, 3, 2010)), 92.40);
  EXPECT_EQ(dated_amount(table, 0, on(30, 4, 2010)), 67.20);
  EXPECT_EQ(dated_amount(table, 0, on(30, 5, 2010)), 92.40);
  // On 1/6 itself the entry from 1/6 does not hold yet, so the one from 1/5 still gives the
  // amount; by 30/6 it has taken over.
  EXPECT_EQ(dated_amount(table, 0, on(1, 6, 2010)), 92.40);
  EXPECT_EQ(dated_amount(table, 0, on(30, 6, 2010)), 85.01);
}

}  // namespace
}  // namespace payroll
