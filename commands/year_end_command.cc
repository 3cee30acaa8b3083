/*
 * Closes the year of one service from the command line. The flag table fills a request, and
 * close_year opens the installation, finds the service, checks the typed code and passes the work
 * to run_service_year_end, whose outcome becomes a summary or a CommandFailure. The longer
 * run_year_end_command takes the clock and the question from its caller, as a test needs; the
 * shorter one supplies the real ones.
 */
#include "commands/year_end_command.h"

#include "commands/installation.h"
#include "commands/terminal_question.h"
#include "core/base/cp737.h"
#include "reports/register/year_end_run.h"
#include "store/pay_month.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct YearEndRequest {
  std::string service;  // as given (UTF-8)
  bool admin = false;
};

// One table both parses the arguments and, through rows_of, gives the usage text, so a flag added
// here shows up in both.
const Flag<YearEndRequest> kYearEndFlags[] = {
    {{"--service", Takes::value, "CODE", true}, [](YearEndRequest& r, const std::string& v) { r.service = v; }},
    {{"--admin"}, [](YearEndRequest& r, const std::string&) { r.admin = true; }},
};

std::string utf8(std::string_view cp737) { return cp737_to_utf8(cp737); }

int close_year(const YearEndRequest& r, Program program, const fs::path& root, std::ostream& out,
               const Clock& clock, const AskYearEndCode& ask_code) {
  Installation installation(root, program, r.admin);
  // From here on the installation's own spelling of the code is used, not the argument's: dim1vol
  // closes DIM1VOL. An unknown service ends the command on this line.
  const std::string code = installation.service(r.service).service_code();
  // Asked only when the command can run: a bad service or a missing folder is told first.
  if (!year_end_code_accepts(installation.settings(), utf8_to_cp737(ask_code())))
    throw CommandFailure{utf8("Λάθος κωδικός τέλους έτους"_cp)};
  // Counted from the starting payroll year, not from the calendar: a start in February 2027 gives
  // 2027 - 1 = 2026.
  const int year = starting_pay_month(clock.today(), program, false).year - 1;
  YearEndHooks hooks;
  // The hook holds `out` by reference, which is valid because the hooks do not outlive this call.
  hooks.interrupted = [&out](InterruptedYearEnd interrupted) {
    out << utf8(interrupted == InterruptedYearEnd::finished
                    ? "Το τέλος έτους που είχε διακοπεί ολοκληρώθηκε."_cp
                    : "Το τέλος έτους που είχε διακοπεί δεν είχε αλλάξει τα αρχεία."_cp)
        << "\n";
  };
  const YearEndResult result = run_service_year_end(installation.data(), code, year, hooks);
  switch (result.outcome) {
    case YearEndOutcome::no_employee_file:
      throw CommandFailure{utf8(std::string("Το αρχείο "_cp) + code + std::string(" ΔΕΝ ΥΠΑΡΧΕΙ."_cp))};
    case YearEndOutcome::closed_before:
      throw CommandFailure{utf8(std::string("Το έτος "_cp) + std::to_string(result.plan.year) +
                                std::string(" έχει κλείσει: υπάρχει το "_cp) +
                                register_archive_name(code, result.plan.year))};
    case YearEndOutcome::closed:
      write_run_summary(out, year_end_summary(installation.data(), result.plan, result.counts));
      break;
    // No summary is written for these two, and the status is still 0; the line about an
    // interrupted run comes from the hook above.
    case YearEndOutcome::interrupted_finished:
    case YearEndOutcome::declined: break;
  }
  return 0;
}

// The prompt is converted first because ask_on_terminal writes its bytes unchanged; the second
// text becomes the failure's message.
std::string code_from_terminal() {
  return ask_on_terminal(cp737_to_utf8("Επειδή η επιλογή αυτή είναι επικίνδυνη έχει κωδικό\n"
                                       "Παρακαλώ δώστε τον κωδικό: "_cp),
                         cp737_to_utf8("Ο κωδικός τέλους έτους ζητείται στο τερματικό, που δεν υπάρχει"_cp));
}

}  // namespace

const CommandUsage& year_end_command() {
  static const CommandUsage usage{"--year-end", Programs::both,
                                "close the year of a service, behind the year-end code asked on the terminal",
                                {rows_of(kYearEndFlags)}};
  return usage;
}

int run_year_end_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                         std::ostream& out, std::ostream& err, const Clock& clock,
                         const AskYearEndCode& ask_code) {
  // The arguments are read inside the framed call, so that a bad one is reported by the frame like
  // the job's other failures.
  return run_framed(year_end_command(), program, err, [&] {
    return close_year(read_request(kYearEndFlags, arguments, program), program, root, out, clock, ask_code);
  });
}

int run_year_end_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                         std::ostream& out, std::ostream& err) {
  return run_year_end_command(arguments, program, root, out, err, SystemClock(), code_from_terminal);
}

}  // namespace payroll
