/*
 * Runs the bank conversion inside an installation by gathering what bank_job needs: settings,
 * starting pay month, clock and two lookups. Both lookups go through bank_service_folder, which
 * turns a query into a working folder and a service code. bank_job calls a lookup only after it
 * has read the list and found entries in it, so an empty list needs no service.
 */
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

namespace fs = std::filesystem;

BankServiceFolder bank_service_folder(const BankServiceQuery& query, Program program,
                                      const fs::path& root) {
  if (!query.code.empty()) {
    Installation installation(root, program, query.admin);
    return {installation.mapper().current_host_folder(), query.code};
  }
  // A list file lives in the "prints" folder of its working folder.
  std::error_code ec;
  // Made absolute first, so that a bare name still has two folders above it: prints/SCH1.el1 given
  // from sxoleia yields the folder sxoleia and the code SCH1.
  const fs::path list = fs::absolute(fs::path(query.list_file), ec);
  return {list.parent_path().parent_path(), list.stem().string()};
}

ServiceBankData find_bank_service(const BankServiceQuery& query, Program program,
                                  const fs::path& root) {
  const BankServiceFolder source = bank_service_folder(query, program, root);
  // The service's folder stands in for the current one, so the process's own folder plays no part
  // in finding the list.
  DosPathMapper mapper({source.folder.string(), "", {}});
  DataFiles data(mapper, traits(program));
  const fs::path list = source.folder / kServicesListFile;
  ServicesTable table;
  try {
    table = data.load_services_list();
  } catch (const IoError& e) {
    // Rethrown as bad arguments, which end with status 2; a plain IoError would count as a file
    // error, status 1.
    throw BadArguments{cp737_to_utf8(run_time_error_text(e.code)) + ": " +
                       list.string() +
                       (query.code.empty() ? " (a list outside a working folder's prints "
                                             "folder needs --service CODE [--admin])"
                                           : "")};
  }
  const ServicesRecord& service = table.at(service_index(table, source.code, list));
  return {service.debit_account(), service.customer_code(), service.contract_number()};
}

int run_bank_batch(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                   std::ostream& out, std::ostream& err, const Clock& clock) {
  return run_framed(bank_command(), program, err, [&] {
    // Loaded inside the framed call, so a settings file that does not read becomes a reported
    // status 1.
    const InstallationSettings settings = load_installation_settings(root);
    const Date today = clock.today();
    const PayMonth month = starting_pay_month(today, program, false);
    // The lookups hold references to this call's locals, so the environment must not outlive it.
    BankCommandEnvironment environment{
        today, month.month, month.year,
        [&](const BankServiceQuery& q) { return find_bank_service(q, program, root); },
        bank_identifiers(settings),
        [&](const BankServiceQuery& q) {
          const BankServiceFolder service = bank_service_folder(q, program, root);
          return sepa_sources(service.folder, service.code, settings, program);
        },
        clock.now()};
    return bank_job(arguments, program, out, err, environment);
  });
}

int run_bank_batch(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                   std::ostream& out, std::ostream& err) {
  return run_bank_batch(arguments, program, root, out, err, SystemClock());
}

}  // namespace payroll
