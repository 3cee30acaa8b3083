#include "reports/register/substitute_employees.h"

#include <vector>

namespace payroll {

EmployeeRecord substitute_identity(const SubpayRecord& s) {
  // Every text of the substitute's record fits the same field of permpay's.
  EmployeeRecord e;
  e.set_list_order(s.list_order());
  e.set_surname(s.surname());
  e.set_first_name(s.first_name());
  e.set_father_name(s.father_name());
  e.set_tax_id(s.tax_id());
  e.set_tax_office(s.tax_office());
  e.set_address(s.address());
  e.set_phone(s.phone());
  e.set_branch(s.branch());
  e.set_pay_grade(s.pay_grade());
  e.set_bank_account(s.bank_account());
  e.set_register_no(s.register_no().substr(0, 6));
  return e;
}

}  // namespace payroll
