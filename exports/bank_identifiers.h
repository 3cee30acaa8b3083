// The fixed identifiers of the four bank formats as the installation settings hold them.
// Nothing fails.
#pragma once

#include "exports/bank_payment.h"
#include "store/installation_settings.h"

namespace payroll {

/// The fixed identifiers of the four bank formats as the installation sets them.
BankIdentifiers bank_identifiers(const InstallationSettings& settings);

}  // namespace payroll
