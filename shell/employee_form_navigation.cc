#include "shell/employee_form_navigation.h"

#include "shell/employee_form_fields.h"
#include "shell/form_fields.h"

namespace payroll {

namespace {

// The lower part: fields 12..22 on the left, 23..33 on the right, row by row.
int across_columns(int field) {
  if (field >= 12 && field <= 21) return field + 11;
  if (field >= 23 && field <= 33) return field - 11;
  if (field == 22 || field == 0) return kLoansButton;
  return field;
}

}  // namespace

int personal_screen_next(int field, int key) {
  return record_form_next(field, key, kPersonalFieldCount, across_columns);
}

}  // namespace payroll
