// What the payment authority's file reads of an employee's record, the same for both
// programs' records (permpay's 514 bytes, subpay's 400): texts as stored, in code page 737.
// The file's own rules (what it trims, which program sends which field) are psp_xml.h's.
#pragma once

#include <string>

#include "core/records/employee_record.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

struct PspPerson {
  std::string surname;
  std::string first_name;
  std::string id_card_no;
  std::string tax_id;
  std::string amka;
  std::string register_no;
  std::string branch;
  int pay_grade = 0;
  int deduction_kind = 0;
  std::string iban;  ///< without the country code
  // permpay's only: the references of the ΤΕΑΔΥ and ΜΤΠΥ loans (slots 6 and 7) and the
  // court orders that item 24 carries.
  std::string teady_loan_code;
  std::string mtpy_loan_code;
  double garnishment = 0;
  double alimony = 0;
};

PspPerson psp_person(const EmployeeRecord& record);

/// A substitute's record has no loans and no court orders: they stay empty and zero.
PspPerson psp_person(const SubpayRecord& record);

/// The same into a person kept from one employee to the next: its texts are assigned in
/// place, so a run that fills one person per employee allocates none once they are long
/// enough.
void read_psp_person(const EmployeeRecord& record, PspPerson& into);
void read_psp_person(const SubpayRecord& record, PspPerson& into);

}  // namespace payroll
