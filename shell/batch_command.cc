/*
 * Runs the one job named by the first argument and words its failures. The dispatcher passes on
 * the arguments after the name and returns the command's own status; a name that matches nothing
 * gives an error, the help text and status 2. Failures travel as exceptions, which
 * failure_message() turns into one UTF-8 text.
 */
#include "shell/batch_command.h"

#include <filesystem>
#include <new>

#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/messages.h"
#include "core/records/record_file.h"
#include "platform/files.h"
#include "shell/calc_command.h"
#include "shell/employee_export.h"
#include "shell/init_installation.h"
#include "shell/installation_check.h"
#include "shell/installation_settings.h"
#include "shell/program_traits.h"

namespace payroll {

namespace {

constexpr int kHeapExhausted = 203;
constexpr int kUnknownError = -1;  // no code of the table: "Αγνωστο λάθος"

// The table text is converted from CP737, but what_failed is appended as it stands and so must
// already be UTF-8. When it is empty the colon is dropped too, as in "Μεγαλώστε το heap (203)".
std::string io_message(int code, const std::string& what_failed) {
  std::string text = cp737_to_utf8(run_time_error_text(code)) + " (" + std::to_string(code) + ")";
  return what_failed.empty() ? text : text + ": " + what_failed;
}

}  // namespace

std::string failure_message() {
  try {
    // Throws the exception being handled once more so that the typed handlers can sort it; with
    // none being handled, a bare throw ends in std::terminate.
    throw;
  } catch (const IoError& e) {
    return io_message(e.code, e.detail);
  } catch (const RuntimeFault& e) {
    return io_message(e.code, e.detail);
  } catch (const ProgramEnd& e) {
    return cp737_to_utf8(exit_code_text(e.exit_code)) + " (exit code " +
           std::to_string(e.exit_code) + ")";
  } catch (const RecordRefused& e) {
    return cp737_to_utf8(e.what());
  } catch (const SettingsError& e) {
    // Passed on unconverted, unlike the text of a refusal, which is CP737.
    return e.what();
  } catch (const std::filesystem::filesystem_error& e) {
    // The library's folder operations: their error number, as the platform's files map it.
    return io_message(dos_code_of_errno(e.code().value()), e.path1().string());
  } catch (const std::bad_alloc&) {
    return io_message(kHeapExhausted, "");
  } catch (...) {
    return cp737_to_utf8(run_time_error_text(kUnknownError));
  }
}

bool is_batch_command(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments[0].starts_with("--");
}

int run_batch_command(const std::vector<std::string>& arguments, Program program,
                      std::ostream& out, std::ostream& err) {
  // Needs a non-empty list, which is_batch_command() confirms: begin() + 1 on an empty one is
  // undefined before at(0) could throw.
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
  // Also reached by --employees under subpay, because that branch tests the program as well as the
  // name.
  err << traits(program).name << ": unknown command " << command << "\n\n" << help_text(program);
  return 2;
}

}  // namespace payroll
