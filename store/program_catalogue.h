// The pay-items catalogue of the running program, rebuilt from the program's built-in
// table: permpay's under the staff kind and the TSAY option word, subpay's under EIDIKA,
// TEADY and (with EPOXI) the installation's overrides. Nothing fails: the settings were
// checked when they were read.
#pragma once

#include "core/records/catalogue.h"
#include "store/installation_settings.h"
#include "store/run_parameters.h"

namespace payroll {

/// `overtime`: items 0..2 named as the overtime hours, hourly rate and amount.
PayItemsCatalogue program_catalogue(const RunParameters& g, const InstallationSettings& settings,
                                    bool overtime = false);

}  // namespace payroll
