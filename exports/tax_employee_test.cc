/*
 * Checks that the record's fields arrive unchanged together with a year of 365 days, and that a
 * service period is clipped to the year asked for. The second test runs a table of periods through
 * days_in_year; the cases do not depend on each other, and a failure prints the dates and the year
 * of its case.
 */
#include "exports/tax_employee.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

TEST(TaxEmployee, TakesTheRecordsFieldsAndTheWholeYear) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_tax_id("123456789");
  r.set_surname("ΠΑΠΑΣ"_cp);
  r.set_first_name("ΝΙΚΟΣ"_cp);
  r.set_father_name("ΓΕΩΡΓΙΟΣ"_cp);
  r.set_bank_account("0123456789");
  // 255 is the largest value of a byte and has to come back as 255, not as -1.
  r.set_pay_grade(255);
  const TaxEmployee e = tax_employee(r);
  EXPECT_EQ(e.tax_id, "123456789");
  EXPECT_EQ(e.surname, "ΠΑΠΑΣ"_cp);
  EXPECT_EQ(e.first_name, "ΝΙΚΟΣ"_cp);
  EXPECT_EQ(e.father_name, "ΓΕΩΡΓΙΟΣ"_cp);
  EXPECT_EQ(e.bank_account, "0123456789");
  EXPECT_EQ(e.pay_grade, 255);
  EXPECT_EQ(e.days, 365);
}

TEST(TaxEmployee, DaysOfTheYearInTheServicePeriod) {
  struct Case {
    Date from, to;
    int year;
    int days;
  };
  // One period, 15/9/2009 to 21/6/2010, is asked for in three years: the one where it starts, the
  // one where it ends and one outside it. A {} date is unset and leaves its end open. In the last
  // case 10 to 31 March gives the 22 days.
  const Case cases[] = {
      {{}, {}, 2009, 365},                              // no dates: the whole year
      {{}, {}, 2008, 366},
      {{15, 9, 2009}, {21, 6, 2010}, 2009, 108},        // 16 + 31 + 30 + 31
      {{15, 9, 2009}, {21, 6, 2010}, 2010, 172},        // 31 + 28 + 31 + 30 + 31 + 21
      {{1, 9, 2009}, {31, 6, 2010}, 2010, 181},         // 31 June counts as 30 June
      {{15, 9, 2009}, {21, 6, 2010}, 2011, 0},          // the period misses the year
      {{1, 1, 2009}, {1, 1, 2009}, 2009, 1},
      {{10, 3, 2009}, {}, 2009, 297},                   // 22 + 275 from April on
  };
  for (const Case& c : cases)
    EXPECT_EQ(days_in_year(c.from, c.to, c.year), c.days)
        << c.from.day << "/" << c.from.month << "/" << c.from.year << " - " << c.to.day << "/"
        << c.to.month << "/" << c.to.year << " in " << c.year;
}

}  // namespace
}  // namespace payroll
