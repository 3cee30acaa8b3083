#include "screens/selection_picker.h"

#include "ui/escape_flag.h"

namespace payroll {

template <class Record>
std::optional<std::size_t> BasicSelectionPicker<Record>::next() {
  Record current;
  const std::uint64_t position = select_employee(screen_, file_, context_, current);
  if (position == 0) {
    escape_pressed = false;  // Esc ends the picking, not the run
    return std::nullopt;
  }
  return static_cast<std::size_t>(position - 1);
}

template class BasicSelectionPicker<EmployeeRecord>;
template class BasicSelectionPicker<SubpayRecord>;

}  // namespace payroll
