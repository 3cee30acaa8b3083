// What the tax authority files carry of one employee beside his amounts: the identity fields
// as the employee payroll record stores them and the days of the earnings year he served.
// permpay reports the whole year (365); subpay counts the days of its service period.
// Nothing fails.
#pragma once

#include <string>

#include "core/base/date.h"
#include "core/records/employee_record.h"

namespace payroll {

inline constexpr int kWholeYearDays = 365;

struct TaxEmployee {
  std::string tax_id;
  std::string surname;
  std::string first_name;
  std::string father_name;
  std::string bank_account;
  int pay_grade = 0;  ///< the stored byte (a typed -1 is 255)
  int days = kWholeYearDays;
};

/// A permpay employee: his record's fields, the whole year.
TaxEmployee tax_employee(const EmployeeRecord& record);

/// Calendar days of `year` from `from` to `to`, both included, the period clipped to 1/1 and
/// 31/12 of the year; 0 when it misses the year. An unset date (day, month or year 0) leaves
/// that end of the year open; a day past the end of its month counts as the month's last.
int days_in_year(Date from, Date to, int year);

}  // namespace payroll
