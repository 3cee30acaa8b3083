/*
 * Takes a statement from its scope flags to the printer: the scope and option words are resolved,
 * the services list is loaded, the chosen services become a source of records, and the caller's
 * body writes over that source while the printer is open. The template is compiled here for the
 * two record types only.
 */
#include "commands/statement_batch.h"

#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/text.h"
#include "platform/printer_models.h"
#include "reports/statements/statement_services.h"
#include "store/run_parameters.h"
#include "store/options.h"

namespace payroll {

namespace {

// The services of the scope, by their places in the list.
std::vector<int> services_of_scope(const StatementScopeFlags& scope, const ServicesTable& services,
                                   const std::filesystem::path& list) {
  // Places in the list count from 1, which is why the loop below runs up to and including count().
  if (scope.service) return {service_index(services, *scope.service, list)};
  if (scope.treasury) return services_of_treasury(services, *scope.treasury);
  std::vector<int> all;
  for (int i = 1; i <= services.count(); ++i) all.push_back(i);
  return all;
}

}  // namespace

// Conversion comes first so that trimming and capitals work on code page 737 bytes: "λαρ " becomes
// "ΛΑΡ".
std::string treasury_prefix(const std::string& text) { return upper_text(trim_right(utf8_to_cp737(text))); }

template <class Record>
void print_statement_run(
    const StatementScopeFlags& scope, Program program, const std::filesystem::path& root,
    const std::function<void(bool teaching, BasicStatementServices<Record>&, ReportOutput&)>& body) {
  // Refused before the installation is opened or the printer touched.
  if (scope.service && scope.treasury) throw BadArguments{"--service and --treasury: one scope at a time"};
  Installation installation(root, program, scope.admin);
  RunParameters g;
  g.program = program;
  read_option_words(scope.words, g);
  const ServicesTable services = installation.data().load_services_list();
  DataFileServices<Record> sources(installation.data(), services,
                                   services_of_scope(scope, services, installation.services_list()));
  const PrinterModel model = g.printer_words.model.value_or(PrinterModel::epson);
  // The body is called with `sources` by reference and so must not keep it after this call.
  installation.print(g.printer_words.port, model, PaperWidth::narrow,
                     [&](ReportOutput& out) { body(!scope.admin, sources, out); });
}

// The definition is not in the header, so a further record type needs its own instantiation here
// to link.
template void print_statement_run<EmployeeRecord>(
    const StatementScopeFlags&, Program, const std::filesystem::path&,
    const std::function<void(bool, StatementServices&, ReportOutput&)>&);
template void print_statement_run<SubpayRecord>(
    const StatementScopeFlags&, Program, const std::filesystem::path&,
    const std::function<void(bool, SubpayStatementServices&, ReportOutput&)>&);

}  // namespace payroll
