// The batch bank converter run in an installation: `--bank ...` with the bank identifiers of
// the installation settings, today's date and the payroll month that the program would start
// with. Status as the converter's command: 0 done, 1 a file error, 2 bad arguments.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "exports/bank_payment.h"
#include "shell/installation_settings.h"

namespace payroll {

/// The fixed identifiers of the four bank formats as the installation sets them.
BankIdentifiers bank_identifiers(const InstallationSettings& settings);

/// `arguments` begin with "--bank"; `root` is the installation folder.
int run_bank_batch(const std::vector<std::string>& arguments, const std::filesystem::path& root,
                   std::ostream& out, std::ostream& err);

}  // namespace payroll
