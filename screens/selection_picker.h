// The employees a clerk picks one at a time through the selection dialog (number, "+", "-",
// name search) for a list or printout of "Ορισμένων", until Esc, which ends the picking
// rather than the run.
#pragma once

#include <optional>

#include "reports/lists/list_sources.h"
#include "shell/employee_selection.h"
#include "store/staff_file.h"

namespace payroll {

/// Over either program's staff file (StaffFile, SubpayStaffFile).
template <class Record>
class BasicSelectionPicker final : public EmployeePicker {
 public:
  /// `last_selected` is the session's employee selected last (shell/employee_selection.h).
  BasicSelectionPicker(Screen& screen, BasicStaffFile<Record>& file, const StaffScreenContext& context,
                       std::uint64_t& last_selected)
      : screen_(screen), file_(file), context_(context), last_selected_(last_selected) {}
  /// The 0-based position of the next employee picked; nothing on Esc.
  std::optional<std::size_t> next() override;

 private:
  Screen& screen_;
  BasicStaffFile<Record>& file_;
  const StaffScreenContext& context_;
  std::uint64_t& last_selected_;
};

extern template class BasicSelectionPicker<EmployeeRecord>;
extern template class BasicSelectionPicker<SubpayRecord>;
using SelectionPicker = BasicSelectionPicker<EmployeeRecord>;

}  // namespace payroll
