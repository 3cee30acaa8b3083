// The personal screen of the record form: the header (service title, α/α, the centred
// title, "ΔΙΑΓΡΑΜΜΕΝΟΣ" blinking for a deleted record), the three frames and the 34 fields.
// The form works on a copy: End stores what was typed into the record, Esc leaves the record
// as it was and the form ends cancelled (the caller then writes nothing).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/catalogue.h"
#include "core/records/employee_record.h"
#include "shell/form_fields.h"
#include "store/run_parameters.h"
#include "ui/screen.h"

namespace payroll {

/// What the staff screens show around a record.
struct StaffScreenContext {
  std::string service_title;  // code-page-737, as in the services list
  StaffKind staff_kind = StaffKind::teaching;
  const PayItemsCatalogue* catalogue = nullptr;
  int current_short_year = 0;  // two digits, for dates typed without a year
};

/// " εκπαιδευτικού" (teaching) or " υπαλλήλου" (administrative), leading blank included.
std::string_view staff_noun_genitive(StaffKind kind);

/// Rows 1 and 2 of either program's personal screen on a cleared screen: the service
/// title, " α/α" and the position, the centred title, "ΔΙΑΓΡΑΜΜΕΝΟΣ" blinking when `deleted`.
void draw_record_form_header(Screen& screen, bool deleted, std::uint64_t position,
                             const StaffScreenContext& context);

/// Draws the whole personal screen of the record at 1-based `position`.
void show_personal_screen(Screen& screen, const EmployeeRecord& record, std::uint64_t position,
                          const StaffScreenContext& context);

/// Shows the personal screen and lets the clerk edit it from the first field.
FormExit edit_personal_screen(Screen& screen, EmployeeRecord& record, std::uint64_t position,
                              const StaffScreenContext& context);

}  // namespace payroll
