/*
 * Selects printouts by program and sends each one to the code that prints it. The employee file is
 * wrapped first, so that the printing code reads either program's records through the same
 * EmployeeFile interface. print_register_printout() then passes context, sources and picker on,
 * except that the two one-slot printouts go through a local loop that also obtains a slot for each
 * employee. The switches name every enumerator and have no default, which lets a compiler warn
 * when a new printout is not handled.
 */
#include "reports/register/register_printout_run.h"

#include "reports/certificates/certificate_slot.h"
#include "reports/certificates/certificate_summary.h"
#include "reports/certificates/certificate_year.h"
#include "reports/register/annual_report_funds.h"
#include "reports/register/annual_report_register.h"
#include "reports/register/annual_report_statistics.h"
#include "reports/lists/list_files.h"
#include "reports/register/substitute_employees.h"

namespace payroll {
namespace {

// Prints one certificate or request per employee until the picker runs out. `choices.slot` must
// hold a callable, since calling an empty std::function throws std::bad_function_call. Any
// printout other than slot_certificate is treated as the termination request, so the caller has to
// pass just these two.
void one_slot_printouts(RegisterPrintout printout, const RegisterPrintoutContext& ctx,
                        const RegisterSources& sources, EmployeePicker& employees,
                        const PrintoutChoices& choices) {
  while (const std::optional<std::size_t> n = employees.next()) {
    // Asked before the files are read, so an employee who is left out costs no record reads.
    const std::optional<int> slot = choices.slot();
    if (!slot) continue;  // this employee is left out; the next may be taken
    // The same index goes to both files: employee and register records are paired by position, not
    // by a key.
    const EmployeeRecord employee = sources.employees.read(*n);
    const RegisterRecord record = sources.register_file.read(*n);
    if (printout == RegisterPrintout::slot_certificate)
      slot_certificate(ctx, employee, record, *slot);
    else
      termination_request(ctx, employee, record, *slot, choices.ministry_abbreviation);
  }
}

}  // namespace

std::vector<RegisterPrintout> register_printouts_of(Program program) {
  if (program == Program::subpay)
    return {RegisterPrintout::payroll_lists,    RegisterPrintout::register_printout,
            RegisterPrintout::year_certificate, RegisterPrintout::slot_certificate,
            RegisterPrintout::agrotiki_file,    RegisterPrintout::statistics,
            RegisterPrintout::payslips};
  std::vector<RegisterPrintout> all;
  // Relies on the enumerators running from 1 to payslips without gaps. A new one has to go before
  // payslips, or this loop will not reach it.
  for (int p = 1; p <= static_cast<int>(RegisterPrintout::payslips); ++p)
    all.push_back(static_cast<RegisterPrintout>(p));
  return all;
}

// The views point to string literals, so they stay valid for the whole program. Three printouts
// share "beb", so the extension alone does not tell which of them a file holds.
std::string_view printout_extension(RegisterPrintout printout) {
  switch (printout) {
    case RegisterPrintout::register_printout: return "mht";
    case RegisterPrintout::year_certificate:
    case RegisterPrintout::slot_certificate:
    case RegisterPrintout::termination_request: return "beb";
    case RegisterPrintout::teady_statement: return "tar";
    case RegisterPrintout::mtpy_loan_statement: return "dmt";
    case RegisterPrintout::tsmede_statement: return "tsm";
    case RegisterPrintout::statistics: return "sta";
    case RegisterPrintout::certificates_summary: return "bes";
    case RegisterPrintout::agrotiki_file: return "agr";
    case RegisterPrintout::payroll_lists:
    case RegisterPrintout::payslips: break;
  }
  return {};
}

// The caller owns the returned object; any program other than subpay gets the plain record reader.
std::unique_ptr<EmployeeFile> printout_employees(Program program, RecordFile& records) {
  if (program == Program::subpay) return std::make_unique<SubstituteEmployees>(records);
  return std::make_unique<RecordEmployeeFile>(records);
}

// Has to name the same printouts that print_register_printout() sends to one_slot_printouts(), as
// those are the ones that call `choices.slot`.
bool works_on_slots(RegisterPrintout printout) {
  return printout == RegisterPrintout::slot_certificate ||
         printout == RegisterPrintout::termination_request;
}

void print_register_printout(RegisterPrintout printout, const RegisterPrintoutContext& ctx,
                             const RegisterSources& sources, EmployeePicker& employees,
                             const PrintoutChoices& choices) {
  switch (printout) {
    case RegisterPrintout::register_printout:
      register_printout(ctx, sources, employees, choices.wide_paper);
      break;
    case RegisterPrintout::year_certificate: year_certificates(ctx, sources, employees); break;
    case RegisterPrintout::slot_certificate:
    case RegisterPrintout::termination_request:
      one_slot_printouts(printout, ctx, sources, employees, choices);
      break;
    // The three fund statements share one routine and differ only in the FundStatement value;
    // `picked` matters to them alone.
    case RegisterPrintout::teady_statement:
      fund_statement(ctx, sources, FundStatement::teady, employees, choices.picked);
      break;
    case RegisterPrintout::mtpy_loan_statement:
      fund_statement(ctx, sources, FundStatement::mtpy_loan, employees, choices.picked);
      break;
    case RegisterPrintout::tsmede_statement:
      fund_statement(ctx, sources, FundStatement::tsmede, employees, choices.picked);
      break;
    case RegisterPrintout::statistics: statistics(ctx, sources, employees); break;
    case RegisterPrintout::certificates_summary: certificates_summary(ctx, sources, employees); break;
    // Nothing is printed and no error is raised for these three; the picker is left untouched.
    case RegisterPrintout::payroll_lists:
    case RegisterPrintout::agrotiki_file:
    case RegisterPrintout::payslips: break;
  }
}

}  // namespace payroll
