/*
 * Lays out a command's usage and runs its job, turning what the job throws into a status and a
 * message. usage_lines breaks the flags into lines, usage_block adds the lead and the indent, and
 * run_framed shows the result after a bad argument. Breaks are measured with the "usage: " lead
 * whatever lead is printed, so they fall at the same flags everywhere.
 */
#include "commands/batch_frame.h"

#include "core/base/cp737.h"
#include "exports/bank_refusal.h"
#include "store/failure_message.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

constexpr std::size_t kWidth = 80;

std::string usage_lead(Program program) { return "usage: " + std::string(traits(program).name) + " "; }

}  // namespace

std::vector<std::string> usage_lines(const CommandUsage& command, Program program) {
  if (!has(command.programs, program)) return {};
  const std::string lead = usage_lead(program);
  // Further lines stand under the first flag, after the command's name.
  const std::size_t indent = lead.size() + command.name.size() + 1;
  std::vector<std::string> lines;
  for (const std::vector<FlagRow>& form : command.forms) {
    std::vector<std::string> items = usage_items(form, program);
    // A form that starts with the command's own flag already brings the name as its first item;
    // adding it here would print it twice.
    const bool named = !form.empty() && form[0].name == command.name;
    std::string line = lines.empty() ? std::string(named ? "" : command.name) : "";
    for (const std::string& item : items) {
      const std::size_t start = lines.empty() ? lead.size() : indent;
      // For subpay --tax-file the first line reaches column 65 with [--slot S]; [--no-headings]
      // would make it 65 + 1 + 15 = 81, so it moves down. An item too wide for any line still gets
      // one, without an empty line before it.
      if (!line.empty() && start + line.size() + 1 + item.size() > kWidth) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + item;
    }
    lines.push_back(line);
  }
  return lines;
}

std::string usage_block(const CommandUsage& command, Program program, std::string_view lead) {
  const std::string first = std::string(lead) + std::string(traits(program).name) + " ";
  std::string text;
  for (const std::string& line : usage_lines(command, program))
    text += (text.empty() ? first : std::string(first.size() + command.name.size() + 1, ' ')) + line + "\n";
  return text;
}

std::string usage_text(const CommandUsage& command, Program program) {
  return usage_block(command, program, "usage: ");
}

// Output the job wrote before throwing is not taken back, so a job that must write nothing on
// failure has to hold its results itself.
int run_framed(const CommandUsage& command, Program program, std::ostream& err,
               const std::function<int()>& job) {
  const std::string name(command.name);
  try {
    if (!has(command.programs, program))
      throw BadArguments{"not a " + std::string(traits(program).name) + " command"};
    return job();
  } catch (const BadArguments& e) {
    err << name << ": " << e.message << "\n" << usage_text(command, program);
    return 2;
  } catch (const CommandFailure& e) {
    err << name << ": " << e.message << "\n";
  } catch (const BankFileRefused& e) {  // a bank list or an iban.csv refused, in its own words
    err << name << ": " << cp737_to_utf8(e.what()) << "\n";
  } catch (...) {
    // Takes no argument, so it has to be called here, while the exception is still being handled.
    err << name << ": " << failure_message() << "\n";
  }
  return 1;
}

}  // namespace payroll
