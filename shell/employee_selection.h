// Choosing the employee of the current service that an operation works on: by its position
// in the employee file ("α/α"), stepping with "+" and "-", or by a name search that opens
// the pick list. The last selected position is remembered while the program runs (the
// session keeps it) and is offered next time. Both programs' files are served (StaffFile,
// SubpayStaffFile); the "." key opens the loans window of a permpay record, and does
// nothing in subpay, whose record keeps its instalments on the personal screen. File errors
// throw IoError (staff_file.h); nothing else fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/employee_record.h"
#include "shell/employee_form.h"
#include "store/name_query.h"
#include "store/staff_file.h"
#include "ui/screen.h"

namespace payroll {

/// The whole selection dialog on the message line, offering `last_selected` (the 1-based
/// position selected last) and keeping the choice in it. Returns the chosen position with
/// `current` loaded from it, or 0 when the clerk pressed Esc or the service has nobody.
template <class Record>
std::uint64_t select_employee(Screen& screen, BasicStaffFile<Record>& file,
                              const StaffScreenContext& context, Record& current,
                              std::uint64_t& last_selected);

}  // namespace payroll
