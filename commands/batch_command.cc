/*
 * Finds the batch command named by the first word and runs it with the words that follow,
 * returning its status. One table pairs each command's usage with the function that runs it; both
 * the dispatch and the help text walk this table, so a command added there is found and listed
 * without further change. Each entry also says which programs have it, and for the others it is
 * unknown and unlisted. Callers ask is_batch_command first, because the dispatch needs at least
 * one word.
 */
#include "commands/batch_command.h"

#include "commands/back_pay_command.h"
#include "commands/bank_batch.h"
#include "commands/batch_frame.h"
#include "commands/calc_command.h"
#include "commands/check_files_command.h"
#include "commands/employee_export.h"
#include "commands/init_installation.h"
#include "commands/installation_check.h"
#include "commands/loans_ending_command.h"
#include "commands/payroll_command.h"
#include "commands/payslips_command.h"
#include "commands/printout_command.h"
#include "commands/service_check_command.h"
#include "commands/statement_command.h"
#include "commands/tax_command.h"
#include "commands/year_end_command.h"
#include "store/program_traits.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

/// The words after the command's name.
using Words = std::vector<std::string>;

// The usage is held as a function, not as a reference, so the table can be built at start-up
// without touching usage objects of other source files that may not be constructed yet. Commands
// whose own parameters match `run` stand in the table directly; captureless lambdas, which convert
// to plain function pointers, reorder or drop parameters for the rest.
struct BatchEntry {
  const CommandUsage& (*usage)();
  int (*run)(const Words& arguments, Program program, const fs::path& root, std::ostream& out,
             std::ostream& err);
};

// The static is built on the first call and lives to the end of the program, so the returned
// reference stays valid.
const CommandUsage& help_command() {
  static const CommandUsage usage{"--help", Programs::both, "this list", {{}}};
  return usage;
}

// In the order --help lists them.
const BatchEntry kCommands[] = {
    {init_command, [](const Words& a, Program p, const fs::path&, std::ostream& out, std::ostream& err) {
       return init_installation(a, p, out, err);
     }},
    {settings_command, [](const Words& a, Program p, const fs::path&, std::ostream& out, std::ostream& err) {
       return change_settings(a, out, err, p);
     }},
    {calc_command_spec, [](const Words& a, Program p, const fs::path& root, std::ostream& out, std::ostream& err) {
       return calc_command(a, out, err, root, p);
     }},
    {payroll_command, run_payroll_command},
    {employee_export_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out,
                                 std::ostream& err) { return employee_export(a, p, out, err, root); }},
    {bank_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out, std::ostream& err) {
       // The converter reads "--bank" among its flags.
       Words with_bank = {"--bank"};
       // `a` holds only the words after the command's name, so the name has to be put back in
       // front of them.
       with_bank.insert(with_bank.end(), a.begin(), a.end());
       return run_bank_batch(with_bank, p, root, out, err);
     }},
    {back_pay_command, run_back_pay_command},
    {tax_file_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out, std::ostream& err) {
       return run_tax_command(a, p, root, out, err);
     }},
    {printout_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out, std::ostream& err) {
       return run_printout_command(a, p, root, out, err);
     }},
    {payslips_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out, std::ostream& err) {
       return run_payslips_command(a, p, root, out, err);
     }},
    {check_files_command, run_check_files_command},
    {service_check_command, run_service_check_command},
    {statement_command, run_statement_command},
    {year_end_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out, std::ostream& err) {
       return run_year_end_command(a, p, root, out, err);
     }},
    {loans_ending_command, run_loans_ending_command},
    {installation_check_command, [](const Words& a, Program p, const fs::path& root, std::ostream& out,
                                    std::ostream& err) { return installation_check(a, p, root, out, err); }},
    {help_command, [](const Words& a, Program p, const fs::path&, std::ostream& out, std::ostream& err) {
       return run_framed(help_command(), p, err, [&] {
         // The words are read against an empty list of flags before anything is written, so a
         // refusal leaves `out` empty.
         read_flag_values({}, a, p);
         out << help_text(p);
         return 0;
       });
     }},
};

}  // namespace

// Two dashes are enough: a mistyped "--pyroll" counts as a batch command and ends in the unknown
// command message, while option words such as HP2 do not. Only the first word is looked at.
bool is_batch_command(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments[0].starts_with("--");
}

int run_batch_command(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err, const fs::path& root) {
  // at() throws std::out_of_range on an empty list, which is_batch_command rules out beforehand.
  const std::string& command = arguments.at(0);
  const Words rest(arguments.begin() + 1, arguments.end());
  // The name must match exactly and the program must have the command; an entry that fails either
  // test is passed over and the search goes on.
  for (const BatchEntry& entry : kCommands)
    if (entry.usage().name == command && has(entry.usage().programs, program))
      return entry.run(rest, program, root, out, err);
  // The message is followed by the full help, which lists only what this program can run. Status 2
  // is the one that the help gives for bad arguments.
  err << traits(program).name << ": unknown command " << command << "\n\n" << help_text(program);
  return 2;
}

// Builds the text anew for the given program: its name goes into the usage lines and commands it
// lacks are skipped. The --help entry is itself in the table, so it is listed too, at the end.
std::string help_text(Program program) {
  const std::string name(traits(program).name);
  std::string text = "usage: " + name + " [OPTION WORDS]\n"
                     "  the clerk's screens, started in an installation folder (one made by\n"
                     "  " + name + " --init DIR); option words such as HP2 LPT2 FARDY\n\n"
                     "batch commands, run in an installation folder; status 0 done, 1 the job\n"
                     "failed (message on stderr), 2 bad arguments (nothing written):\n";
  for (const BatchEntry& entry : kCommands) {
    const CommandUsage& command = entry.usage();
    if (!has(command.programs, program)) continue;
    text += '\n';
    text += usage_block(command, program, "  ");
    text += "      ";
    text += command.does;
    text += '\n';
  }
  return text;
}

}  // namespace payroll
