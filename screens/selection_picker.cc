#include "screens/selection_picker.h"

namespace payroll {

template <class Record>
std::optional<std::size_t> BasicSelectionPicker<Record>::next() {
  Record current;
  const std::uint64_t position = select_employee(screen_, file_, context_, current, last_selected_);
  if (position == 0) return std::nullopt;  // Esc ends the picking, not the run
  return static_cast<std::size_t>(position - 1);
}

template class BasicSelectionPicker<EmployeeRecord>;
template class BasicSelectionPicker<SubpayRecord>;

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
