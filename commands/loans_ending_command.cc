#include "commands/loans_ending_command.h"

#include <optional>

#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/text.h"
#include "platform/printer_models.h"
#include "reports/statements/loan_expiry.h"
#include "reports/statements/statement_services.h"
#include "store/globals.h"
#include "store/options.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct LoansEndingRequest {
  Date ending_by;
  std::optional<std::string> service;   // as given (UTF-8)
  std::optional<std::string> treasury;  // code page 737, in capitals
  bool admin = false;
  std::vector<std::string> words;
};

using R = LoansEndingRequest;

const Flag<LoansEndingRequest> kLoansEndingFlags[] = {
    {{"", Takes::word, "DD/MM/YYYY", true},
     [](R& r, const std::string& v) {
       const ParsedDate date = parse_calendar_date(v);
       if (!date.valid) throw BadArguments{"\"" + v + "\" is not a date DD/MM/YYYY"};
       r.ending_by = date.date;
     }},
    {{"--service", Takes::value, "CODE"}, [](R& r, const std::string& v) { r.service = v; }},
    {{"--treasury", Takes::value, "PREFIX"},
     [](R& r, const std::string& v) { r.treasury = upper_text(trim_right(utf8_to_cp737(v))); }},
    {{"--admin"}, [](R& r, const std::string&) { r.admin = true; }},
    {{"", Takes::words, "WORD ..."}, [](R& r, const std::string& v) { r.words.push_back(v); }},
};

LoansEndingRequest parse(const std::vector<std::string>& arguments, Program program) {
  const LoansEndingRequest r = read_request(kLoansEndingFlags, arguments, program);
  if (r.service && r.treasury) throw BadArguments{"--service and --treasury: one scope at a time"};
  return r;
}

// The services of the request's scope, by their places in the list.
std::vector<int> scope(const LoansEndingRequest& r, const ServicesTable& services, const fs::path& list) {
  if (r.service) return {service_index(services, *r.service, list)};
  if (r.treasury) return services_of_treasury(services, *r.treasury);
  std::vector<int> all;
  for (int i = 1; i <= services.count(); ++i) all.push_back(i);
  return all;
}

}  // namespace

const CommandSpec& loans_ending_command() {
  static const CommandSpec spec{"--loans-ending", Programs::permpay,
                                "the loans ending by the date, on the printer",
                                {rows_of(kLoansEndingFlags)}};
  return spec;
}

int run_loans_ending_command(const std::vector<std::string>& arguments, Program program,
                             const fs::path& root, std::ostream&, std::ostream& err) {
  return run_framed(loans_ending_command(), program, err, [&] {
    const LoansEndingRequest r = parse(arguments, program);
    Installation installation(root, program, r.admin);
    Globals g;
    g.program = program;
    read_option_words(r.words, g);
    const ServicesTable services = installation.data().load_services_list();
    DataFileServices<EmployeeRecord> sources(installation.data(), services,
                                             scope(r, services, installation.services_list()));
    const LoanExpiryChoices choices{r.ending_by, true, !r.admin};
    const auto model = static_cast<PrinterModel>(g.printer_model);
    installation.print(g.printer_port, printer_initialisation(model, printer_sequences(model)),
                       [&](ReportOutput& out) { print_loan_expiry(choices, sources, out, {}); });
    return 0;
  });
}

}  // namespace payroll
