// Fuzz body of the subpay employee record (see core/records/record_fuzz.h for the properties).
#pragma once

#include "core/records/record_fuzz.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

// Reads each field and stores the same value back through its setter, so getter and setter must
// agree on offset, width and encoding. A field added to SubpayRecord needs a line here too, or the
// fuzzer never exercises its pair.
inline void rewrite_subpay_record(SubpayRecord& r) {
// Relies on the getter and setter sharing a name: PAYROLL_REWRITE(phone) becomes
// r.set_phone(r.phone()). It is undefined after the list so that the macro does not leak into
// files including this header.
#define PAYROLL_REWRITE(field) r.set_##field(r.field())
  PAYROLL_REWRITE(list_order);
  PAYROLL_REWRITE(register_no);
  PAYROLL_REWRITE(bank_account);
  PAYROLL_REWRITE(record_no);
  PAYROLL_REWRITE(appointment_date);
  PAYROLL_REWRITE(release_date);
  PAYROLL_REWRITE(tax_id);
  PAYROLL_REWRITE(tax_office);
  PAYROLL_REWRITE(surname);
  PAYROLL_REWRITE(first_name);
  PAYROLL_REWRITE(father_name);
  PAYROLL_REWRITE(branch);
  PAYROLL_REWRITE(pay_grade);
  PAYROLL_REWRITE(contribution_reduction);
  PAYROLL_REWRITE(deduction_kind);
  PAYROLL_REWRITE(family_allowance);
  PAYROLL_REWRITE(personal_difference);
  PAYROLL_REWRITE(postgraduate_allowance);
  PAYROLL_REWRITE(position_allowance);
  PAYROLL_REWRITE(executive_allowance);
  PAYROLL_REWRITE(remote_area_allowance);
  PAYROLL_REWRITE(hazard_allowance);
  PAYROLL_REWRITE(teach_member);
  PAYROLL_REWRITE(ika_insured);
  PAYROLL_REWRITE(unpaid_leave);
  PAYROLL_REWRITE(income_tax);
  PAYROLL_REWRITE(pension_fund_amount);
  PAYROLL_REWRITE(postal_savings_loan);
  PAYROLL_REWRITE(deposits_loan);
  PAYROLL_REWRITE(overpayment_recovery);
  PAYROLL_REWRITE(special_cases);
  PAYROLL_REWRITE(insurance_package);
  PAYROLL_REWRITE(special_education_allowance);
  PAYROLL_REWRITE(address);
  PAYROLL_REWRITE(phone);
  PAYROLL_REWRITE(working_hours);
  PAYROLL_REWRITE(iban);
  PAYROLL_REWRITE(id_card_no);
  PAYROLL_REWRITE(amka);
#undef PAYROLL_REWRITE
}

// Supplies the record type and its rewrite function to the generic check, which knows nothing of
// the fields.
inline void fuzz_subpay_record(FuzzInput data) {
  fuzz_fixed_record<SubpayRecord>(data, rewrite_subpay_record);
}

}  // namespace payroll
