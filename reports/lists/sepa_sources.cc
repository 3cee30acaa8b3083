/*
 * Gathers what a SEPA payment needs from an installation's folder: the staff, the IBAN file and
 * the debtor. The program chooses which staff file is opened, and both record types pass through
 * one template that reduces them to the same SepaEmployee. The staff is read in full before the
 * IBAN file.
 */
#include "reports/lists/sepa_sources.h"

#include "core/base/cp737.h"
#include "reports/lists/list_page.h"
#include "reports/register/substitute_employees.h"

namespace payroll {
namespace {

SepaEmployee sepa_employee(const EmployeeRecord& r) {
  return {list_name(r), r.bank_account(), r.tax_id(), r.iban()};
}

// A substitute is named on the lists as a permanent employee is, from the same identity.
SepaEmployee sepa_employee(const SubpayRecord& r) {
  return {list_name(substitute_identity(r)), r.bank_account(), r.tax_id(), r.iban()};
}

// Keeps file order, not list order, and leaves out records whose list order is 0, the deleted
// ones. The record type selects the sepa_employee overload.
template <class Record>
std::vector<SepaEmployee> live_staff(const BasicStaffFile<Record>& staff) {
  std::vector<SepaEmployee> employees;
  for (std::uint64_t n = 0; n < staff.count(); ++n) {
    const Record r = staff.read(n);
    if (r.list_order() != 0) employees.push_back(sepa_employee(r));
  }
  return employees;
}

}  // namespace

std::vector<SepaEmployee> sepa_staff(const StaffFile& staff) { return live_staff(staff); }
std::vector<SepaEmployee> sepa_staff(const SubpayStaffFile& staff) { return live_staff(staff); }

SepaDebtor sepa_debtor(const InstallationSettings& s) {
  return {s.sepa_debtor_name, s.sepa_debtor_iban, s.sepa_debtor_bic};
}

SepaSources sepa_sources(const std::filesystem::path& folder, std::string_view code,
                         const InstallationSettings& settings, Program program) {
  const std::filesystem::path iban_file = folder / kIbanFileName;
  // Any program other than subpay reads the permanent staff file.
  std::vector<SepaEmployee> staff = program == Program::subpay
                                        ? sepa_staff(open_host_subpay_staff_file(folder, code))
                                        : sepa_staff(open_host_staff_file(folder, code));
  return {std::move(staff), read_iban_file_at(iban_file.string(), utf8_to_cp737(iban_file.string())),
          sepa_debtor(settings)};
}

}  // namespace payroll
