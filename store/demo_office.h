// The services of the demo office that `--init DIR --demo` writes: three schools in the
// teaching folder and the central office in the administrative one. Plausible data only.
#pragma once

#include <vector>

#include "core/records/services_record.h"
#include "store/run_parameters.h"

namespace payroll {

std::vector<ServicesRecord> demo_services(StaffKind kind);

}  // namespace payroll
