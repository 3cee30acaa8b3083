#include "commands/bank_batch.h"

#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/messages.h"
#include "exports/bank_identifiers.h"
#include "reports/lists/sepa_sources.h"
#include "store/data_files.h"
#include "store/pay_month.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// The bank converters are permpay's: its working folders hold the services lists.
constexpr Program kProgram = Program::permpay;

}  // namespace

BankServiceFolder bank_service_folder(const BankServiceQuery& query, const fs::path& root) {
  if (!query.code.empty()) {
    Installation installation(root, kProgram, query.admin);
    return {installation.mapper().current_host_folder(), query.code};
  }
  // A list file lives in the "prints" folder of its working folder.
  std::error_code ec;
  const fs::path list = fs::absolute(fs::path(query.list_file), ec);
  return {list.parent_path().parent_path(), list.stem().string()};
}

ServiceBankData find_bank_service(const BankServiceQuery& query, const fs::path& root) {
  const BankServiceFolder source = bank_service_folder(query, root);
  DosPathMapper mapper({source.folder.string(), "", {}});
  DataFiles data(mapper, traits(kProgram));
  const fs::path list = source.folder / kServicesListFile;
  ServicesTable table;
  try {
    table = data.load_services_list();
  } catch (const IoError& e) {
    throw BadArguments{cp737_to_utf8(run_time_error_text(e.code)) + ": " +
                       list.string() +
                       (query.code.empty() ? " (a list outside a working folder's prints "
                                             "folder needs --service CODE [--admin])"
                                           : "")};
  }
  const ServicesRecord& service = table.at(service_index(table, source.code, list));
  return {service.debit_account(), service.customer_code(), service.contract_number()};
}

int run_bank_batch(const std::vector<std::string>& arguments, const fs::path& root,
                   std::ostream& out, std::ostream& err, const Clock& clock) {
  return run_framed(bank_command(), kProgram, err, [&] {
    const InstallationSettings settings = load_installation_settings(root);
    const Date today = clock.today();
    const PayMonth month = starting_pay_month(today, kProgram, false);
    BankCommandEnvironment environment{
        today, month.month, month.year,
        [&root](const BankServiceQuery& q) { return find_bank_service(q, root); },
        bank_identifiers(settings),
        [&root, &settings](const BankServiceQuery& q) {
          const BankServiceFolder service = bank_service_folder(q, root);
          return sepa_sources(service.folder, service.code, settings);
        },
        clock.now()};
    return bank_job(arguments, out, err, environment);
  });
}

int run_bank_batch(const std::vector<std::string>& arguments, const fs::path& root,
                   std::ostream& out, std::ostream& err) {
  return run_bank_batch(arguments, root, out, err, SystemClock());
}

}  // namespace payroll
