// What the two entry points add above the shell: the screens of the lists, register,
// statements, tax files and bank files in the menus' table, and the batch commands.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commands/bank_batch.h"
#include "commands/batch_command.h"
#include "commands/batch_output.h"
#include "commands/payroll_command.h"
#include "commands/payslips_command.h"
#include "commands/tax_command.h"
#include "screens/bank_files_operation.h"
#include "screens/loan_screens.h"
#include "screens/new_record_pay.h"
#include "screens/payroll_menu.h"
#include "screens/receipt_screen.h"
#include "screens/register_maintenance.h"
#include "screens/register_printouts_menu.h"
#include "screens/register_utilities.h"
#include "screens/register_utilities_compare.h"
#include "screens/statement_screens.h"
#include "screens/year_end.h"
#include "shell/employee_file_menu.h"
#include "shell/session.h"
#include "store/program_traits.h"

namespace payroll {

inline void install_operations(Session& s) {
  // permpay's employee file shows the month's pay after a new record's personal screen.
  if (s.g.program == Program::permpay)
    s.actions[MenuAction::employee_file] = [](Session& session) {
      EmployeeFileMenuHooks hooks;
      hooks.compute_pay = [&session](const EmployeeRecord& r) { return new_record_pay(session, r); };
      employee_file_menu(session, hooks);
    };
  s.actions[MenuAction::payroll_lists] = payroll_lists;
  s.actions[MenuAction::bank_list_files] = [](Session& session) { bank_list_files(session); };
  s.actions[MenuAction::deduction_statements] = deduction_statements;
  s.actions[MenuAction::loan_printout] = loan_printout;
  s.actions[MenuAction::pay_receipts] = pay_receipts;
  s.actions[MenuAction::loans_ending] = loans_ending;
  s.actions[MenuAction::files_overview] = files_overview;
  s.actions[MenuAction::register_management] = register_management;
  s.actions[MenuAction::register_printouts] = [](Session& session) { register_printouts(session); };
  s.actions[MenuAction::year_end] = year_end;
  s.actions[MenuAction::register_utilities] = register_utilities;
}

/// Every batch command; those of the installation, the computation and the staff export
/// are dispatched by run_batch_command.
inline int dispatch_command(const std::vector<std::string>& arguments, Program program,
                            std::ostream& out) {
  if (arguments[0] == "--bank" && program == Program::permpay)
    return run_bank_batch(arguments, std::filesystem::current_path(), out, std::cerr);
  if (arguments[0] == "--payroll")
    return run_payroll_command({arguments.begin() + 1, arguments.end()}, program,
                               std::filesystem::current_path(), out, std::cerr);
  if (arguments[0] == "--payslips" && program == Program::permpay)
    return run_payslips_command({arguments.begin() + 1, arguments.end()}, program,
                                std::filesystem::current_path(), out, std::cerr);
  if (arguments[0] == "--tax-file")
    return run_tax_command({arguments.begin() + 1, arguments.end()}, program,
                           std::filesystem::current_path(), out, std::cerr);
  return run_batch_command(arguments, program, out, std::cerr);
}

/// Runs a batch command with its results on standard output; a failed write there fails it.
inline int run_command(const std::vector<std::string>& arguments, Program program) {
  BatchOutput out(STDOUT_FILENO);
  const int status = dispatch_command(arguments, program, out.stream());
  return out.finish(status, std::cerr, std::string(traits(program).name) + " " + arguments[0]);
}

}  // namespace payroll
