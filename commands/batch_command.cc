#include "commands/batch_command.h"

#include <filesystem>

#include "commands/calc_command.h"
#include "commands/employee_export.h"
#include "commands/init_installation.h"
#include "commands/installation_check.h"
#include "core/base/command_usage.h"
#include "store/program_traits.h"

namespace payroll {

bool is_batch_command(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments[0].starts_with("--");
}

int run_batch_command(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  const std::string& command = arguments.at(0);
  if (command == "--init") return init_installation(rest, program, out, err);
  if (command == "--settings") return change_settings(rest, out, err, program);
  if (command == "--calc")
    return calc_command(rest, out, err, std::filesystem::current_path(), program);
  // The export reads permpay's 514-byte records in its working folders.
  if (command == "--employees" && program == Program::permpay)
    return employee_export(rest, out, err);
  if (command == "--check")
    return installation_check(rest, program, std::filesystem::current_path(), out, err);
  if (command == "--help") {
    out << help_text(program);
    return 0;
  }
  err << traits(program).name << ": unknown command " << command << "\n\n" << help_text(program);
  return 2;
}

}  // namespace payroll
