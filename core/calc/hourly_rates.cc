/*
 * Turns a category and a date, or a basic salary, into an hourly amount in cents; an ORA amount
 * returns early from both functions, before a rate or the salary is looked at.
 */
#include "core/calc/hourly_rates.h"

#include <array>

#include "core/base/numtext.h"
#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// From 1/9/2008 one rate for every category.
constexpr std::array<DatedAmount, 4> kOvertimeRate = {{
    {on(1, 9, 2008), 10.00},
    {on(1, 9, 2009), 11.00},
    {on(1, 1, 2010), 9.68},
    {on(1, 6, 2010), 8.91},
}};

double category_rate(const Branch& branch) {
  switch (branch.category) {
    case 3:
      return branch.top_grade == 18 ? 9.21 : branch.top_grade == 17 ? 9.36 : 9.51;
    case 2:
    case 5:
      return 8.55;
    case 1:
      return 7.92;
    default:  // categories 0 and 4 have no rate of their own
      return 0;
  }
}

}  // namespace

double overtime_hourly_rate(const Branch& branch, Date reference, const StartupOptions& options) {
  if (options.ora) return round_cents(*options.ora);
  // The category rate is the fallback for references up to and including the table's first date:
  // category 1 on 1/9/2008 still gets 7.92, and 10.00 on 30/9/2008.
  double rate = dated_amount(kOvertimeRate, category_rate(branch), reference);
  if (options.mish) rate = round_cents(rate / 2);
  return round_cents(rate);
}

double hourly_pay(double basic_salary, const StartupOptions& options) {
  if (options.ora) return round_cents(*options.ora);
  return round_cents(round_euro(basic_salary / 150));
}

}  // namespace payroll
