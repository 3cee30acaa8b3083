// subpay's personal screen of the record form: the header of both programs' screens (service
// title, α/α, the centred title, "ΔΙΑΓΡΑΜΜΕΝΟΣ" blinking for a deleted record), the three
// frames and the 36 fields of subpay_form_fields.h. The form works on a copy: End stores what
// was typed into the record, Esc leaves the record as it was and the form ends cancelled (the
// caller then writes nothing). Overloads of permpay's functions, so that the staff screens
// are written once for both records.
#pragma once

#include <cstdint>

#include "shell/employee_form.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

void show_personal_screen(Screen& screen, const SubpayRecord& record, std::uint64_t position,
                          const StaffScreenContext& context);

FormExit edit_personal_screen(Screen& screen, SubpayRecord& record, std::uint64_t position,
                              const StaffScreenContext& context);

}  // namespace payroll
