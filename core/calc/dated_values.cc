/*
 * Gathers the dated amounts for one reference date into a plain value, asking each rule once and
 * keeping the date beside the results.
 */
#include "core/calc/dated_values.h"

#include "core/base/numtext.h"
#include "core/calc/contributions.h"
#include "core/calc/earnings.h"

namespace payroll {

DatedValues dated_values(Date reference) {
  DatedValues v;
  v.reference = reference;
  v.starting_salary = starting_salary(reference);
  // Reads the field set just above, so it has to stay after it.
  v.salary_step = round_euro(v.starting_salary * 0.0424);
  v.preparation = preparation_allowance(reference);
  v.extracurricular = extracurricular_allowance(reference);
  v.welfare_cap = welfare_cap(reference);
  v.teach_cap = teach_cap(reference);
  v.allowance_a = allowance_a(reference);
  return v;
}

}  // namespace payroll
