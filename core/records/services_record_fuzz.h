// Fuzz body of the services-list record (see record_fuzz.h for the properties).
#pragma once

#include "core/records/record_fuzz.h"
#include "core/records/services_record.h"

namespace payroll {

inline void rewrite_services_record(ServicesRecord& r) {
  // Writes back what was just read, so a stored length byte beyond the capacity is replaced by the
  // clamped length.
  for (const ServicesRecord::TextField& f : ServicesRecord::kTextFields) r.set_text(f, r.text(f));
  const std::string code = r.service_code();
  // An empty code passes all three checks, as for a file name of blanks only; "AB CD     " must
  // give "AB CD".
  fuzz_require(code.size() <= ServicesRecord::kServiceCodeLength && r.file_name().starts_with(code) &&
                   !code.ends_with(' '),
               "the service code is the start of the file name without trailing blanks");
}

inline void fuzz_services_record(FuzzInput data) {
  fuzz_fixed_record<ServicesRecord>(data, rewrite_services_record);
}

}  // namespace payroll
