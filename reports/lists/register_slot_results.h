// The results of a list printed again from the register: each employee's amounts are read
// from the run's register slot (the slot's mark and amounts, as a posting left them) instead
// of computed. An employee whose slot is not written has nothing (gross 0: he is not listed).
//
// The register keeps the results vector only. What a list prints or sends beside it comes
// from elsewhere: the strike days of the employee's second line are not kept (blank), and the
// employer shares the payment-authority file sends one by one, which item 13 holds summed,
// are those the kind's computation gives the employee's record now, under fixed answers and
// with the overtime hours of the slot. They are taken when they add up to the slot's item 13
// to the cent (the record as it was when the run was posted); otherwise item 13 is sent
// whole as the ΤΕΑΔΥ employer share, the one its own authority code names. A register read
// that fails throws IoError; the computation's own failures pass through.
#pragma once

#include <cstddef>
#include <memory>

#include "reports/lists/list_sources.h"
#include "reports/lists/overtime_list.h"
#include "reports/register/register_posting.h"

namespace payroll {

/// The overtime hours of the slot read last (its amount 0), for the employer shares.
class SlotOvertimeHours final : public OvertimeHours {
 public:
  double hours(const EmployeeRecord&) override { return hours_; }
  void set(double hours) { hours_ = hours; }

 private:
  double hours_ = 0;
};

class RegisterSlotResults final : public ResultsSource {
 public:
  /// `shares` computes the employer shares; it may use `hours`, which follows each slot read.
  /// `employer_item` holds the employer shares' sum (permpay 13, subpay 14).
  RegisterSlotResults(RegisterFile& file, int slot, SlotOvertimeHours& hours,
                      std::unique_ptr<PayComputation> shares, int employer_item = item::employer_supplement)
      : file_(file), slot_(slot), employer_item_(employer_item), hours_(hours),
        shares_(std::move(shares)) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& record) override;

 private:
  RegisterFile& file_;
  int slot_;
  int employer_item_;
  SlotOvertimeHours& hours_;
  std::unique_ptr<PayComputation> shares_;
};

}  // namespace payroll
