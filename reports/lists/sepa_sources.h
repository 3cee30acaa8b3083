// What a SEPA credit transfer reads from an installation besides the bank list: the live
// employees of the list's service (their names as the lists print them) in the program's
// record layout, iban.csv of the working folder, the office's account from the installation
// settings. File failures throw IoError{dos_code}; a broken iban.csv BankFileRefused.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/base/program.h"
#include "exports/sepa_files.h"
#include "store/installation_settings.h"
#include "store/staff_file.h"

namespace payroll {

/// The records of the employee file whose list_order is not 0.
std::vector<SepaEmployee> sepa_staff(const StaffFile& staff);
std::vector<SepaEmployee> sepa_staff(const SubpayStaffFile& staff);

SepaDebtor sepa_debtor(const InstallationSettings& settings);

/// For service `code` (its file name on the host) of the working folder at host path
/// `folder`, whose employee file holds `program`'s records.
SepaSources sepa_sources(const std::filesystem::path& folder, std::string_view code,
                         const InstallationSettings& settings, Program program);

}  // namespace payroll
