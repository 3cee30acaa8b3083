/*
 * Opens the chosen service's staff file read-only in the running program's record format and
 * builds the matching picker on it.
 */
#include "screens/picked_employees.h"

namespace payroll {

// The service must be chosen before construction. Each branch fills its file member before the
// picker that is built from it.
PickedEmployees::PickedEmployees(Session& s, const StaffScreenContext& context) {
  if (s.run.program == Program::subpay) {
    subpay_.emplace(open_subpay_staff_file(s.data(), s.run.service_code, BinaryFile::Access::read_only));
    picker_ = std::make_unique<BasicSelectionPicker<SubpayRecord>>(s.screen, *subpay_, context,
                                                                   s.last_selected_employee);
  } else {
    permpay_.emplace(open_staff_file(s.data(), s.run.service_code, BinaryFile::Access::read_only));
    picker_ = std::make_unique<SelectionPicker>(s.screen, *permpay_, context, s.last_selected_employee);
  }
}

}  // namespace payroll
