// Fuzz body of the permpay employee record (see record_fuzz.h for the properties).
#pragma once

#include "core/records/employee_record.h"
#include "core/records/record_fuzz.h"

namespace payroll {

// Sets each field to the value it reads, so a setter and getter that disagree on offset, width or
// encoding change the record's bytes. The list is kept by hand: a field added to the record needs
// a line here to be covered.
inline void rewrite_employee_record(EmployeeRecord& r) {
// Pastes the name after set_, so PAYROLL_REWRITE(phone) becomes r.set_phone(r.phone()).
#define PAYROLL_REWRITE(field) r.set_##field(r.field())
  PAYROLL_REWRITE(list_order);
  PAYROLL_REWRITE(register_no);
  PAYROLL_REWRITE(bank_account);
  PAYROLL_REWRITE(record_no);
  PAYROLL_REWRITE(tax_id);
  PAYROLL_REWRITE(tax_office);
  PAYROLL_REWRITE(surname);
  PAYROLL_REWRITE(first_name);
  PAYROLL_REWRITE(father_name);
  PAYROLL_REWRITE(branch);
  PAYROLL_REWRITE(pay_grade);
  PAYROLL_REWRITE(family_allowance);
  PAYROLL_REWRITE(personal_difference);
  PAYROLL_REWRITE(postgraduate_allowance);
  PAYROLL_REWRITE(position_allowance);
  PAYROLL_REWRITE(innovation_allowance);
  PAYROLL_REWRITE(executive_allowance);
  PAYROLL_REWRITE(remote_area_allowance);
  PAYROLL_REWRITE(income_tax);
  PAYROLL_REWRITE(mtpy_new_entrant);
  PAYROLL_REWRITE(teady_new_entrant);
  PAYROLL_REWRITE(pension_fund_amount);
  PAYROLL_REWRITE(mtpy_member);
  PAYROLL_REWRITE(teach_member);
  PAYROLL_REWRITE(teady_member);
  PAYROLL_REWRITE(teady_buyback);
  PAYROLL_REWRITE(unpaid_leave);
  PAYROLL_REWRITE(deduction_kind);
  PAYROLL_REWRITE(special_cases);
  PAYROLL_REWRITE(special_education_allowance);
  PAYROLL_REWRITE(address);
  PAYROLL_REWRITE(phone);
  PAYROLL_REWRITE(iban);
  PAYROLL_REWRITE(id_card_no);
  PAYROLL_REWRITE(amka);
  PAYROLL_REWRITE(alimony);
  PAYROLL_REWRITE(garnishment);
#undef PAYROLL_REWRITE
  // Slots are numbered from 1, so k runs up to and including kLoanSlotCount.
  for (int k = 1; k <= kLoanSlotCount; ++k) r.set_loan(LoanSlot{k}, r.loan(LoanSlot{k}));
  // loans() is indexed from 0 while LoanSlot counts from 1, so the last element must equal the
  // oddy slot, number 8.
  fuzz_require(r.loans()[kLoanSlotCount - 1] == r.loan(LoanSlot::oddy), "the loans read in slot order");
}

// The libFuzzer entry point and the corpus replay test both call this, so they exercise the same
// body.
inline void fuzz_employee_record(FuzzInput data) {
  fuzz_fixed_record<EmployeeRecord>(data, rewrite_employee_record);
}

}  // namespace payroll
