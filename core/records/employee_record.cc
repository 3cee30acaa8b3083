/*
 * Implements the parts of the employee record that take more than one field access: construction
 * from file bytes, a new record's defaults and the loan slots. Loan access first turns the slot
 * into a byte offset, so a bad slot throws before any byte is read or written.
 */
#include "core/records/employee_record.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/base/cp737.h"

namespace payroll {

namespace {

constexpr std::size_t kLoansOffset = 178;
constexpr std::size_t kLoanSize = 23;

// Slot 8 starts at 178 + 23 × 7 = 339 and ends at 361, just before special_cases. The check is
// needed because a cast can put any int into LoanSlot.
std::size_t loan_offset(LoanSlot slot) {
  const int k = static_cast<int>(slot);
  if (k < 1 || k > kLoanSlotCount) throw std::out_of_range("loan slot " + std::to_string(k) + " outside 1..8");
  return kLoansOffset + kLoanSize * static_cast<std::size_t>(k - 1);
}

TextField loan_code_field(std::size_t slot_offset) { return TextField{slot_offset + 12, 10, "loan_code"}; }

}  // namespace

EmployeeRecord::EmployeeRecord(std::span<const std::uint8_t> bytes) {
  // Must precede the copy, which would run past the array on longer input.
  if (bytes.size() != kSize)
    throw std::invalid_argument("employee record: " + std::to_string(bytes.size()) + " bytes, expected 514");
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

EmployeeRecord EmployeeRecord::new_record() {
  EmployeeRecord r;
  r.set_branch("ΠΕ2"_cp);
  r.set_mtpy_member(true);
  r.set_teady_member(true);
  return r;
}

Loan EmployeeRecord::loan(LoanSlot slot) const {
  const std::size_t at = loan_offset(slot);
  return Loan{read_real(bytes_, at), read_date(bytes_, at + 6), read_text(bytes_, loan_code_field(at))};
}

void EmployeeRecord::set_loan(LoanSlot slot, const Loan& loan) {
  const std::size_t at = loan_offset(slot);
  // The code is checked first so that a refused loan leaves the slot as it was.
  write_text(bytes_, loan_code_field(at), loan.loan_code);
  write_money(bytes_, at, loan.amount);
  write_date(bytes_, at + 6, loan.end_date);
}

std::array<Loan, kLoanSlotCount> EmployeeRecord::loans() const {
  std::array<Loan, kLoanSlotCount> all;
  for (int k = 1; k <= kLoanSlotCount; ++k) all[static_cast<std::size_t>(k - 1)] = loan(static_cast<LoanSlot>(k));
  return all;
}

}  // namespace payroll
