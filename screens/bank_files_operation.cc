#include "screens/bank_files_operation.h"

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"
#include "exports/bank_formats.h"
#include "exports/bank_identifiers.h"
#include "reports/lists/sepa_sources.h"
#include "screens/bank_file_screen.h"
#include "shell/choose_service.h"
#include "shell/report_destinations.h"

namespace payroll {
namespace {

/// Changes into a folder and back to ".." when the scope ends.
class FolderVisit {
 public:
  FolderVisit(DosPathMapper& paths, std::string_view folder) : paths_(paths) {
    paths_.change_folder(folder);
  }
  ~FolderVisit() {
    try {
      paths_.change_folder("..");
    } catch (const IoError&) {
      // The folder we came from was there a moment ago; the end-of-program routine goes
      // back to the start folder in any case.
    }
  }
  FolderVisit(const FolderVisit&) = delete;
  FolderVisit& operator=(const FolderVisit&) = delete;

 private:
  DosPathMapper& paths_;
};

void show_service(Session& s, BankFileScreenContext& c) {
  const ServicesRecord& service = s.services.at(s.run.current_service);
  c.service_code = trim_right(s.run.service_code);
  c.service_name = service.title();
  c.bank.service = {service.debit_account(), service.customer_code(), service.contract_number()};
  // The working folder as it is before the visit to "prints".
  const std::filesystem::path folder = s.data().mapper().current_host_folder();
  c.bank.sepa_sources = [folder, code = cp737_to_utf8(c.service_code), &s] {
    return sepa_sources(folder, code, s.installation, s.run.program);
  };
  FolderVisit prints(s.data().mapper(), "prints");
  bank_file_screen(s.screen, c);
}

}  // namespace

void bank_list_files(Session& s) { bank_list_files(s, SystemClock()); }

void bank_list_files(Session& s, const Clock& clock) {
  const Date today = clock.today();
  Date debit_date = initial_debit_date(BankFormat::eurobank, today, s.run.pay_month, s.run.pay_year);
  BankFileScreenContext c;
  c.bank.identifiers = bank_identifiers(s.installation);
  c.bank.today = today;
  c.bank.pay_month = s.run.pay_month;
  c.bank.pay_year = s.run.pay_year;
  c.bank.paths = &s.data().mapper();
  c.bank.debit_date = &debit_date;
  c.bank.clock = &clock;
  c.sequences = s.printer_sequences;
  c.kenhgram = s.run.options.kenhgram;
  c.outputs = report_destinations(s);
  while (choose_service(s)) show_service(s, c);
}

}  // namespace payroll
