#include "reports/lists/sepa_sources.h"

#include "core/base/cp737.h"
#include "reports/lists/list_page.h"

namespace payroll {

std::vector<SepaEmployee> sepa_staff(const StaffFile& staff) {
  std::vector<SepaEmployee> employees;
  for (std::uint64_t n = 0; n < staff.count(); ++n) {
    const EmployeeRecord r = staff.read(n);
    if (r.list_order() == 0) continue;
    employees.push_back({list_name(r), r.bank_account(), r.tax_id(), r.iban()});
  }
  return employees;
}

SepaDebtor sepa_debtor(const InstallationSettings& s) {
  return {s.sepa_debtor_name, s.sepa_debtor_iban, s.sepa_debtor_bic};
}

SepaSources sepa_sources(const std::filesystem::path& folder, std::string_view code,
                         const InstallationSettings& settings) {
  const std::filesystem::path iban_file = folder / kIbanFileName;
  return {sepa_staff(open_host_staff_file(folder, code)),
          read_iban_file_at(iban_file.string(), utf8_to_cp737(iban_file.string())), sepa_debtor(settings)};
}

}  // namespace payroll
