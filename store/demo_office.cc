/*
 * Builds sample records for the services list from tables held in the code, without reading or
 * writing a file. The staff kind picks a table, and each row is copied through the record's
 * setters into a vector that the caller owns.
 */
#include "store/demo_office.h"

#include <string_view>

#include "core/base/cp737.h"

namespace payroll {
namespace {

// The rows below fill these fields by position and all have one type, so a changed order here
// would compile and put values in the wrong fields.
struct DemoService {
  std::string_view title, eap_code, city, public_fund, clearing_officer, file_name,
      debit_account, customer_code, contract_number;
};

ServicesRecord make_record(const DemoService& d) {
  ServicesRecord r;
  r.set_title(d.title);
  r.set_eap_code(d.eap_code);
  r.set_city(d.city);
  r.set_public_fund(d.public_fund);
  r.set_clearing_officer(d.clearing_officer);
  r.set_file_name(d.file_name);
  r.set_debit_account(d.debit_account);
  r.set_customer_code(d.customer_code);
  r.set_contract_number(d.contract_number);
  return r;
}

}  // namespace

std::vector<ServicesRecord> demo_services(StaffKind kind) {
  static const DemoService kSchools[] = {
      {"1ο ΔΗΜΟΤΙΚΟ ΣΧΟΛΕΙΟ ΒΟΛΟΥ"_cp, "10234"_cp, "ΒΟΛΟΣ"_cp, "ΒΟΛΟΥ"_cp,
       "Παπαδοπούλου Μαρία"_cp, "DIM1VOL", "5012034567", "1002301", "0001"},
      {"2ο ΝΗΠΙΑΓΩΓΕΙΟ ΛΑΡΙΣΑΣ"_cp, "10871"_cp, "ΛΑΡΙΣΑ"_cp, "ΛΑΡΙΣΑΣ"_cp,
       "Γεωργίου Νικόλαος"_cp, "NIP2LAR", "5012098765", "1002302", "0002"},
      {"ΕΙΔΙΚΟ ΣΧΟΛΕΙΟ ΚΑΡΔΙΤΣΑΣ"_cp, "11402"_cp, "ΚΑΡΔΙΤΣΑ"_cp, "ΚΑΡΔΙΤΣΑΣ"_cp,
       "Αθανασίου Ελένη"_cp, "EIDKAR", "5012011223", "1002303", "0003"},
  };
  static const DemoService kOffice[] = {
      {"ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ"_cp, "10001"_cp, "ΒΟΛΟΣ"_cp, "ΒΟΛΟΥ"_cp,
       "Παπαδοπούλου Μαρία"_cp, "DIOIKVOL", "5012000001", "1002300", "0004"},
  };
  std::vector<ServicesRecord> out;
  // Teaching staff get the three schools; any other kind gets the single office.
  if (kind == StaffKind::teaching)
    for (const DemoService& d : kSchools) out.push_back(make_record(d));
  else
    for (const DemoService& d : kOffice) out.push_back(make_record(d));
  return out;
}

}  // namespace payroll
