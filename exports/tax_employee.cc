/*
 * Takes the tax identity of an employee from his record and counts the days of a year that a
 * service period covers. Dates become std::chrono sys_days, so clipping is a max and a min and
 * counting is a subtraction. is_set has to pass before a caller's date reaches calendar_day, which
 * expects a real month and a positive day.
 */
#include "exports/tax_employee.h"

#include <algorithm>
#include <chrono>

#include "core/base/dates.h"

namespace payroll {

namespace {

namespace chr = std::chrono;

bool is_set(Date d) { return d.day > 0 && d.month >= 1 && d.month <= 12 && d.year != 0; }

chr::sys_days calendar_day(int year, int month, int day) {
  const chr::month m(static_cast<unsigned>(month));
  const chr::year_month_day_last last{chr::year(year), chr::month_day_last(m)};
  // Without the min, 31/6 would convert to 1 July and add a day to the period.
  const unsigned d = std::min(static_cast<unsigned>(day), static_cast<unsigned>(last.day()));
  return chr::sys_days(chr::year_month_day(chr::year(year), m, chr::day(d)));
}

chr::sys_days calendar_day(Date d) { return calendar_day(complete_year(d.year), d.month, d.day); }

}  // namespace

TaxEmployee tax_employee(const EmployeeRecord& record) {
  // The strings fill TaxEmployee by position, so a swapped pair would still compile.
  return {record.tax_id(),      record.surname(),      record.first_name(),
          record.father_name(), record.bank_account(), record.pay_grade(),
          kWholeYearDays};
}

int days_in_year(Date from, Date to, int year) {
  chr::sys_days first = calendar_day(year, 1, 1);
  chr::sys_days last = calendar_day(year, 12, 31);
  if (is_set(from)) first = std::max(first, calendar_day(from));
  if (is_set(to)) last = std::min(last, calendar_day(to));
  // Both ends count, hence the + 1: 1/1/2010 and 21/6/2010 are 171 days apart and give 172.
  return last < first ? 0 : static_cast<int>((last - first).count()) + 1;
}

}  // namespace payroll
