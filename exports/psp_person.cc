/*
 * Fills a PspPerson from either program's record: the template takes the fields that both layouts
 * name alike, and each read_psp_person overload then sets the four loan and court-order fields, so
 * every field is assigned on each call.
 */
#include "exports/psp_person.h"

namespace payroll {
namespace {

template <class Record>
void common_fields(const Record& r, PspPerson& p) {
  const auto text = [&r](const TextField& field) { return read_text_view(r.bytes(), field); };
  p.surname = text(Record::kSurname);
  p.first_name = text(Record::kFirstName);
  p.id_card_no = text(Record::kIdCardNo);
  p.tax_id = text(Record::kTaxId);
  p.amka = text(Record::kAmka);
  p.register_no = text(Record::kRegisterNo);
  p.branch = text(Record::kBranch);
  p.pay_grade = r.pay_grade();
  p.deduction_kind = r.deduction_kind();
  p.iban = text(Record::kIban);
}

}  // namespace

void read_psp_person(const EmployeeRecord& record, PspPerson& into) {
  common_fields(record, into);
  into.teady_loan_code = record.loan(LoanSlot::teady).loan_code;
  into.mtpy_loan_code = record.loan(LoanSlot::mtpy).loan_code;
  into.garnishment = record.garnishment();
  into.alimony = record.alimony();
}

void read_psp_person(const SubpayRecord& record, PspPerson& into) {
  common_fields(record, into);
  // Emptied rather than skipped: a person refilled after a permanent employee would otherwise keep
  // that employee's loan references and court orders.
  into.teady_loan_code.clear();
  into.mtpy_loan_code.clear();
  into.garnishment = 0;
  into.alimony = 0;
}

PspPerson psp_person(const EmployeeRecord& record) {
  PspPerson p;
  read_psp_person(record, p);
  return p;
}

PspPerson psp_person(const SubpayRecord& record) {
  PspPerson p;
  read_psp_person(record, p);
  return p;
}

}  // namespace payroll
