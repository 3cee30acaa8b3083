/*
 * Two loan reports run from the session: the statements of one register slot, and the loans that
 * end by a date. Each first checks that the program offers the item, then asks its questions, and
 * only then hands run_statement a callback that prints. An Esc or a failed choice on the way
 * returns before any output is started.
 */
#include "screens/loan_screens.h"

#include <optional>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/text.h"
#include "reports/lists/list_files.h"
#include "reports/statements/loan_expiry.h"
#include "reports/statements/loan_statements.h"
#include "screens/statement_scope.h"
#include "shell/choose_service.h"
#include "ui/option_dialog.h"
#include "ui/widgets.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

std::string cp(std::string_view t) { return std::string(t); }

std::optional<int> ask_slot(Screen& screen, int offered) {
  screen.message_row(1);
  screen.write("Περίοδος (1-25) : "_cp);
  // The payroll month is offered when it is a slot number; otherwise slot 1 is, so a month of 0
  // offers 1.
  int slot = offered >= 1 && offered <= RegisterRecord::kSlotCount ? offered : 1;
  const bool taken =
      read_numbered_choice(screen, 2, slot, 1, RegisterRecord::kSlotCount).has_value();
  screen.message_row(1);
  if (!taken) return std::nullopt;
  return slot;
}

// The loan-expiry dialog; false on Esc. Its date row takes only days of the calendar.
bool ask_loan_expiry(Session& s, LoanExpiryChoices& c) {
  RunParameters& g = s.run;
  // A pay_month above 12 is no calendar month, so 14, for example, offers day 30 of month 12.
  const Date offered{30, static_cast<std::int16_t>(g.pay_month > 12 ? 12 : g.pay_month),
                     static_cast<std::int16_t>(g.pay_year)};
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(cp(" Eξόδοs          : "_cp),
                            {{0, cp("Οθόνη"_cp)}, {1, cp("Εκτυπωτής"_cp)}}));
  // This dialog has no file row, so a session choice other than the printer starts on the screen.
  rows.back().select(s.output.output_choice == 1 ? 1 : 0);
  rows.push_back(date_row(cp(" Λήξη πρίν απο.. : "_cp), offered, g.pay_year % 100));
  OptionDialog dialog({11, 9, 32, 3, 32, false}, std::move(rows), continue_row_text());
  if (!dialog.run(s.screen)) return false;
  c.printer = dialog.row(0).code() == 1;
  c.ending_by = dialog.row(1).date;
  // Kept only once the dialog is accepted, so Esc leaves the session's output choice as it was.
  s.output.output_choice = c.printer ? 1 : 0;
  return true;
}

}  // namespace

void loan_printout(Session& s) {
  if (!traits(s.run.program).items.loan_printout)
    return show_not_available(s, MenuAction::loan_printout);
  std::optional<RecordFile> employees = choose_and_open(s, BinaryFile::Access::read_only);
  if (!employees) return;
  const std::optional<int> slot = ask_slot(s.screen, s.run.pay_month);
  if (!slot) return;
  RecordFile register_records =
      s.data().open_register_file(s.run.service_code, BinaryFile::Access::read_only);
  const LoanStatementHeading heading{s.installation.ministry_heading, s.run.teaching(),
                                     s.current_title(), *slot, s.run.pay_year};
  // The callback holds references to this function's locals, the open record files among them, so
  // it must not be kept after the function returns.
  run_statement(s, true, false, [&](ReportOutput& out, const StatementHooks&) {
    RecordEmployeeFile employee_file(*employees);
    RecordRegisterFile register_file(register_records, traits(s.run.program).item_count);
    print_loan_statements(heading, employee_file, register_file, out);
  });
}

void loans_ending(Session& s) {
  if (!traits(s.run.program).items.loans_ending)
    return show_not_available(s, MenuAction::loans_ending);
  LoanExpiryChoices c;
  c.teaching = s.run.teaching();
  if (!ask_loan_expiry(s, c)) return;
  // The scope is settled after the dialog, so giving up here prints nothing but the output choice
  // just made stays in the session.
  std::unique_ptr<StatementServices> services = services_in_scope<EmployeeRecord>(s);
  if (!services) return;
  run_statement(s, c.printer, false, [&](ReportOutput& out, const StatementHooks& hooks) {
    print_loan_expiry(c, *services, out, hooks);
  });
}

}  // namespace payroll
