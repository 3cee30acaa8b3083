// The employees a clerk picks one at a time for a list or printout of "Ορισμένων", from the
// staff file of the running program (permpay's 514-byte records or subpay's 400-byte ones).
// Opening the file fails as the data-file layer does (IoError).
#pragma once

#include <memory>
#include <optional>

#include "screens/selection_picker.h"
#include "shell/session.h"
#include "store/staff_file.h"

namespace payroll {

class PickedEmployees {
 public:
  PickedEmployees(Session& s, const StaffScreenContext& context);
  EmployeePicker& picker() { return *picker_; }

 private:
  std::optional<StaffFile> permpay_;
  std::optional<SubpayStaffFile> subpay_;
  std::unique_ptr<EmployeePicker> picker_;
};

}  // namespace payroll
