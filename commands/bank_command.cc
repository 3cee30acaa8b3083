#include "commands/bank_command.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "commands/batch_frame.h"
#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/failure.h"
#include "core/base/messages.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_formats.h"
#include "exports/bank_fields.h"
#include "exports/bank_files.h"
#include "exports/bank_list_reader.h"
#include "exports/bank_summary.h"
#include "platform/dos_path.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

/// The dialog field of a bank that a flag gives, if the bank has one.
const BankDialogField* field_of(const BankFormatRow& bank, std::string_view flag) {
  for (const BankDialogField& field : bank.fields)
    if (!field.flag.empty() && field.flag == flag) return &field;
  return nullptr;
}

/// Flags of every bank.
bool is_common_flag(std::string_view flag) {
  return flag == "--bank" || flag == "--list" || flag == "--output" || flag == "--service" ||
         flag == "--admin";
}

// The command line of the four banks, which reads that of a SEPA transfer too: the flags a
// bank does not use are refused by its choice.
const std::vector<FlagRow> kBankFlags = {
    {"--bank", Takes::value, "eurobank|piraeus|alpha|agrotiki", true},
    {"--list", Takes::value, "FILE", true},
    {"--service", Takes::value, "CODE"},
    {"--admin", Takes::nothing, "", false, Programs::both, "--service"},
    {"--payroll-number", Takes::value, "N"},
    {"--debit-date", Takes::value, "DD/MM/YYYY"},
    {"--reason", Takes::value, "TEXT"},
    {"--charge", Takes::value, "X"},
    {"--file-name", Takes::value, "NAME"},
    {"--disk-number", Takes::value, "N"},
    {"--output", Takes::value, "PATH"},
};

const std::vector<FlagRow> kSepaFlags = {
    {"--bank", Takes::value, "sepa", true},
    {"--list", Takes::value, "FILE", true},
    {"--debit-date", Takes::value, "DD/MM/YYYY", true},
    {"--service", Takes::value, "CODE"},
    {"--admin", Takes::nothing, "", false, Programs::both, "--service"},
    {"--output", Takes::value, "PATH"},
};

std::map<std::string, std::string> read_flags(const std::vector<std::string>& args,
                                              Program program) {
  const FlagValues values = read_flag_values(kBankFlags, args, program);
  return {values.flags.begin(), values.flags.end()};
}

const BankFormatRow& choose_bank(const std::map<std::string, std::string>& flags) {
  auto bank = flags.find("--bank");
  for (const BankFormatRow& choice : bank_formats()) {
    if (choice.name != bank->second) continue;
    for (const auto& [flag, value] : flags)
      if (!is_common_flag(flag) && field_of(choice, flag) == nullptr)
        throw BadArguments{flag + " is not used by " + bank->second};
    return choice;
  }
  throw BadArguments{"unknown bank \"" + bank->second + "\""};
}

/// The largest number the field's digits hold.
int largest_number(const BankDialogField& field) {
  int largest = 1;
  for (int i = 0; i < field.width; ++i) largest *= 10;
  return largest - 1;
}

int read_whole_number(const std::string& flag, const std::string& text, int largest) {
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > largest)
    throw BadArguments{flag + " must be a whole number from 0 to " + std::to_string(largest)};
  return value;
}

// The day the bank debits is a day of the calendar: 31/01 stays the 31st, 31/02 is refused.
Date debit_date_flag(const std::string& value) {
  ParsedDate date = parse_calendar_date(value);
  if (!date.valid) throw BadArguments{"--debit-date \"" + value + "\" is not a date DD/MM/YYYY"};
  return date.date;
}

/// The dialog's initial values, then every flag given in place of its field.
BankDialog dialog_from_flags(const BankFormatRow& choice, const std::map<std::string, std::string>& flags,
                             const BankList& list, const fs::path& list_path,
                             const BankCommandEnvironment& env) {
  BankDialog dialog = initial_dialog(choice.bank, list, utf8_to_cp737(list_path.filename().string()),
                                     env.today, env.pay_month, env.pay_year);
  for (const auto& [flag, value] : flags) {
    if (flag == "--payroll-number") {
      dialog.payroll_number = read_whole_number(flag, value, largest_number(*field_of(choice, flag)));
    } else if (flag == "--disk-number") {
      dialog.disk_number = read_whole_number(flag, value, largest_number(*field_of(choice, flag)));
    } else if (flag == "--debit-date") {
      dialog.debit_date = debit_date_flag(value);
    } else if (flag == "--reason") {
      dialog.reason = utf8_to_cp737(value);
    } else if (flag == "--charge") {
      std::optional<double> charge = read_decimal(value);
      if (!charge || *charge < 0) throw BadArguments{"--charge \"" + value + "\" is not an amount"};
      dialog.charge = round_cents(*charge);
    } else if (flag == "--file-name") {
      // A name of the folder the file goes to, never a path: no folder, drive or dot in it.
      std::string name = trim_right(utf8_to_cp737(value));
      if (name.empty() || name.size() > 8 || name.find_first_of("/\\:.") != std::string::npos)
        throw BadArguments{"--file-name must be a name of 1 to 8 characters, without a folder"};
      dialog.file_name = name;
    }
  }
  return dialog;
}

/// Flags are checked before the list is read, so a bad command touches no file. Values
/// that depend on the list (the default reason and file name) are worked out after.
void check_flag_values(const BankFormatRow& choice, const std::map<std::string, std::string>& flags,
                       const BankCommandEnvironment& env) {
  if (choice.write == nullptr) {
    if (!flags.contains("--debit-date")) throw BadArguments{"--debit-date is missing"};
    debit_date_flag(flags.at("--debit-date"));
    return;
  }
  dialog_from_flags(choice, flags, BankList{}, fs::path(flags.at("--list")), env);
}

/// Batch runs have no diskette drive: an "a:" name goes to the folder "euro", as the
/// diskette-folder rule does when no diskette is ready.
fs::path host_path(std::string_view dos_name) {
  std::string name(dos_name);
  if (on_diskette(dos_name)) name = "euro\\" + std::string(without_diskette_drive(dos_name));
  for (char& c : name)
    if (c == '\\') c = '/';
  return fs::path(cp737_to_utf8(name));
}

fs::path output_path(const BankFormatRow& choice, const BankDialog& dialog,
                     const std::map<std::string, std::string>& flags, const fs::path& list_path) {
  if (auto given = flags.find("--output"); given != flags.end()) return fs::path(given->second);
  const std::string name = bank_output_name(choice.bank, dialog);
  if (choice.place == BankOutputPlace::beside_list)
    return list_path.parent_path() / cp737_to_utf8(name);
  return host_path(name);
}

/// The Greek text of a failed file operation, naming the file by its host path.
CommandFailure file_failure(const IoError& e, const fs::path& file) {
  return {cp737_to_utf8(run_time_error_text(e.code)) + ": " + file.string()};
}

BankList read_list(const fs::path& path) {
  try {
    return read_bank_list_at(path.string(), utf8_to_cp737(path.string()));
  } catch (const IoError& e) {
    throw file_failure(e, path);
  }
}

BankTotals write_payment(const fs::path& path, BankFormat bank, const BankList& list,
                         const BankDialog& dialog, const BankContext& context) {
  try {
    return write_payment_file_at(path.string(), bank, list, dialog, context);
  } catch (const IoError& e) {
    throw file_failure(e, path);
  }
}

/// Names files by the folders of the current one, for the run summary.
DosPathMapper names_here() { return DosPathMapper({fs::current_path().string(), {}, {}}); }

BankServiceQuery service_query(const std::map<std::string, std::string>& flags) {
  BankServiceQuery query;
  query.list_file = flags.at("--list");
  if (auto service = flags.find("--service"); service != flags.end()) query.code = service->second;
  query.admin = flags.contains("--admin");
  return query;
}

/// The conversion once the flags are known good; throws CommandFailure, BankFileRefused and
/// BadArguments.
/// A list of nobody pays nobody: it says so and writes no payment file.
void convert(const BankFormatRow& choice, const std::map<std::string, std::string>& flags,
             std::ostream& out, std::ostream& err, const BankCommandEnvironment& env) {
  const fs::path list_path(flags.at("--list"));
  const BankList list = read_list(list_path);
  if (list.entries.empty()) {
    write_run_summary(out, RunSummary{});
    return;
  }
  const BankContext context{env.find_service(service_query(flags)), env.identifiers, env.today};
  const BankDialog dialog = dialog_from_flags(choice, flags, list, list_path, env);
  const fs::path output = output_path(choice, dialog, flags, list_path);
  const BankTotals totals = write_payment(output, choice.bank, list, dialog, context);
  for (const std::string& warning : list.warnings) err << cp737_to_utf8(warning) << '\n';
  write_run_summary(out, bank_summary(totals, choice.shows_charges, names_here(),
                                      fs::absolute(output).string()));
}

/// Every problem on a line of its own under the refusal.
CommandFailure sepa_refusal(const std::vector<std::string>& problems) {
  std::string message = cp737_to_utf8("το αρχείο SEPA δεν γράφτηκε:"_cp);
  for (const std::string& problem : problems) message += "\n  " + cp737_to_utf8(problem);
  return {message};
}

/// The SEPA transfer once the flags are known good; throws CommandFailure, BankFileRefused
/// and BadArguments.
void convert_sepa(const BankFormatRow& choice, const std::map<std::string, std::string>& flags,
                  std::ostream& out, std::ostream& err, const BankCommandEnvironment& env) {
  const fs::path list_path(flags.at("--list"));
  const std::string list_name = list_path.filename().string();
  // The name rule changes only the dot, so it works on the host's name as it is.
  const fs::path output =
      flags.contains("--output")
          ? fs::path(flags.at("--output"))
          : list_path.parent_path() /
                initial_dialog(choice.bank, BankList{}, list_name, env.today, env.pay_month,
                               env.pay_year).output;
  try {
    const BankList list = read_list(list_path);
    if (list.entries.empty()) {
      write_run_summary(out, RunSummary{});
      return;
    }
    const SepaSources sources = env.find_sepa_sources(service_query(flags));
    const SepaResult result =
        write_sepa_file_at(output.string(), list, utf8_to_cp737(list_name), sources,
                           debit_date_flag(flags.at("--debit-date")), env.now);
    for (const std::string& warning : list.warnings) err << cp737_to_utf8(warning) << '\n';
    if (!result.problems.empty()) throw sepa_refusal(result.problems);
    write_run_summary(out, bank_summary(result.totals, choice.shows_charges, names_here(),
                                        fs::absolute(output).string()));
  } catch (const IoError& e) {
    throw CommandFailure{cp737_to_utf8(run_time_error_text(e.code)) + ": " + e.detail};
  }
}

}  // namespace

const CommandUsage& bank_command() {
  static const CommandUsage usage{"--bank", Programs::both,
                                "a bank payment file or a SEPA transfer file from a bank list file",
                                {kBankFlags, kSepaFlags}};
  return usage;
}

int bank_job(const std::vector<std::string>& args, Program program, std::ostream& out,
             std::ostream& err, const BankCommandEnvironment& environment) {
  const std::map<std::string, std::string> flags = read_flags(args, program);
  const BankFormatRow& choice = choose_bank(flags);
  check_flag_values(choice, flags, environment);
  if (choice.write != nullptr) convert(choice, flags, out, err, environment);
  else convert_sepa(choice, flags, out, err, environment);
  return 0;
}

int run_bank_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const BankCommandEnvironment& environment) {
  return run_framed(bank_command(), Program::permpay, err,
                    [&] { return bank_job(args, Program::permpay, out, err, environment); });
}

}  // namespace payroll
