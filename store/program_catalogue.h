// The pay-items catalogue of the running program under the staff kind and the TSAY option
// word of its globals, rebuilt from the program's built-in table. Nothing fails.
#pragma once

#include "core/records/catalogue.h"
#include "store/run_parameters.h"

namespace payroll {

/// `overtime`: items 0..2 named as the overtime hours, hourly rate and amount.
PayItemsCatalogue program_catalogue(const RunParameters& g, bool overtime = false);

}  // namespace payroll
