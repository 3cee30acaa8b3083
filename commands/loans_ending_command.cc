/*
 * Turns the batch arguments into one loan expiry printout: the flag table fills a request, and the
 * statement run calls back with the services and the output to print on. The same table feeds the
 * usage rows and read_request, so a flag added there reaches both.
 */
#include "commands/loans_ending_command.h"

#include "commands/statement_batch.h"
#include "core/base/dates.h"
#include "reports/statements/loan_expiry.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct LoansEndingRequest {
  Date ending_by;
  StatementScopeFlags scope;
};

const std::vector<Flag<LoansEndingRequest>>& loans_ending_flags() {
  static const std::vector<Flag<LoansEndingRequest>> flags = with_scope_flags<LoansEndingRequest>({
      {{"", Takes::word, "DD/MM/YYYY", true},
       [](LoansEndingRequest& r, const std::string& v) {
         // 31/02/2027 has the right form but is no day of the calendar, so it is refused here.
         const ParsedDate date = parse_calendar_date(v);
         if (!date.valid) throw BadArguments{"\"" + v + "\" is not a date DD/MM/YYYY"};
         r.ending_by = date.date;
       }},
  });
  return flags;
}

}  // namespace

const CommandUsage& loans_ending_command() {
  static const CommandUsage usage{"--loans-ending", Programs::permpay,
                                "the loans ending by the date, on the printer",
                                {rows_of(loans_ending_flags())}};
  return usage;
}

int run_loans_ending_command(const std::vector<std::string>& arguments, Program program,
                             const fs::path& root, std::ostream&, std::ostream& err) {
  return run_framed(loans_ending_command(), program, err, [&] {
    // Read before the statement run starts, so bad arguments leave the printer untouched.
    const LoansEndingRequest r = read_request(loans_ending_flags(), arguments, program);
    print_statement_run<EmployeeRecord>(
        r.scope, program, root, [&](bool teaching, StatementServices& services, ReportOutput& out) {
          print_loan_expiry({r.ending_by, true, teaching}, services, out, {});
        });
    return 0;
  });
}

}  // namespace payroll
