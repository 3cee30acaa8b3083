#include "exports/psp_person.h"

namespace payroll {
namespace {

template <class Record>
PspPerson common_fields(const Record& r) {
  PspPerson p;
  p.surname = r.surname();
  p.first_name = r.first_name();
  p.id_card_no = r.id_card_no();
  p.tax_id = r.tax_id();
  p.amka = r.amka();
  p.register_no = r.register_no();
  p.branch = r.branch();
  p.pay_grade = r.pay_grade();
  p.deduction_kind = r.deduction_kind();
  p.iban = r.iban();
  return p;
}

}  // namespace

PspPerson psp_person(const EmployeeRecord& record) {
  PspPerson p = common_fields(record);
  p.teady_loan_code = record.loan(LoanSlot::teady).loan_code;
  p.mtpy_loan_code = record.loan(LoanSlot::mtpy).loan_code;
  p.garnishment = record.garnishment();
  p.alimony = record.alimony();
  return p;
}

PspPerson psp_person(const SubpayRecord& record) { return common_fields(record); }

}  // namespace payroll
