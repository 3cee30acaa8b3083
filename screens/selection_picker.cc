/*
 * Turns the selection dialog's position, counted from 1, into the index from 0 that a picker
 * returns, and instantiates the picker for both record types.
 */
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

}  // namespace payroll
