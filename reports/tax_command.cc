/*
 * Writes one tax authority file from command line arguments. parse() turns them into a TaxArgs,
 * write_file() finds the service, opens its two files, settles the year and the records to take
 * and writes the lines, and run_tax_command() prints the summary or turns the failure into a
 * message and an exit code. Whatever can be refused about the arguments or the ΦΜΥ amounts is
 * checked before the output file is created.
 */
#include "reports/tax_command.h"

#include <optional>

#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"
#include "exports/tax_fmy_file.h"
#include "platform/dos_path.h"
#include "reports/list_files.h"
#include "reports/tax_export.h"
#include "shell/batch_arguments.h"
#include "shell/batch_command.h"
#include "shell/data_files.h"
#include "shell/installation_settings.h"
#include "shell/pay_month.h"
#include "ui/run_summary.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

// Holds what was typed, with a value for "not given" where that matters: slot 0, no year, an empty
// name, and no positions, which means every employee.
struct TaxArgs {
  std::optional<TaxFile> file;
  std::string service;
  int slot = 0;
  bool headings = true;
  std::optional<int> year;
  std::vector<std::size_t> positions;  // 1-based
  std::string name;
  bool admin = false;
};

TaxFile file_of(const std::string& text) {
  if (text == "month") return TaxFile::month;
  if (text == "year") return TaxFile::year;
  if (text == "fmy") return TaxFile::fmy;
  throw BadArguments{"\"" + text + "\" is not month, year or fmy"};
}

// flag_value() moves i on to the value it returns, so the loop goes on with the next flag. The
// first word that is no flag names the file and a second one is refused; a flag given twice keeps
// its last value.
TaxArgs parse(const std::vector<std::string>& arguments) {
  TaxArgs a;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--service") a.service = flag_value(arguments, i);
    else if (flag == "--slot") a.slot = whole_number_argument(flag, flag_value(arguments, i), 1, RegisterRecord::kSlotCount);
    else if (flag == "--no-headings") a.headings = false;
    else if (flag == "--year") a.year = fmy_year(whole_number_argument(flag, flag_value(arguments, i), 0, 9999));
    else if (flag == "--positions") a.positions = positions_argument(flag, flag_value(arguments, i));
    else if (flag == "--name") a.name = utf8_to_cp737(flag_value(arguments, i));
    else if (flag == "--admin") a.admin = true;
    else if (flag.starts_with("--")) throw BadArguments{"unknown flag " + flag};
    else if (!a.file) a.file = file_of(flag);
    else throw BadArguments{"one file at a time: \"" + flag + "\""};
  }
  if (!a.file || a.service.empty()) throw BadArguments{"the file and --service are needed"};
  // The other two files do not use the slot and go on with 0.
  if (*a.file == TaxFile::month && a.slot == 0) throw BadArguments{"the month file needs --slot"};
  return a;
}

RunSummary write_file(const TaxArgs& a, Program program, const fs::path& root, const Date today) {
  const InstallationSettings installation = load_installation_settings(root);
  DosPathMapper mapper({root.string(), installation.diskette_folder, {}});
  DataFiles data(mapper, traits(program));
  // The services list and the payroll files are looked up in the mapper's current folder, so the
  // folder is changed before the first of them is read.
  mapper.change_folder(a.admin ? traits(program).administrative_folder : traits(program).teaching_folder);

  const ServicesTable table = data.load_services_list();
  // Places in the table count from 1; 0 means the code was not found.
  const int index = table.find_code(utf8_to_cp737(a.service));
  if (index == 0) throw BadArguments{"--service: no service " + a.service + " in the services list"};
  const ServicesRecord& service = table.at(index);
  // The code is taken from the table and not as typed, so "sch1" still gives SCH1.fmy.
  const std::string code = service.service_code();
  RecordFile employees = data.open_payroll_file(code, BinaryFile::Access::read_only);
  RecordFile register_file = data.open_register_file(code, BinaryFile::Access::read_only);
  for (const std::size_t position : a.positions)
    if (position > employees.count())
      throw BadArguments{"--positions: the service has " + std::to_string(employees.count()) + " employees"};

  TaxFileRequest request;
  request.file = *a.file;
  request.program = program;
  request.headings = a.headings;
  // As the screen offers it: the ΦΜΥ dialog today's year minus 1, otherwise the payroll year
  // the program starts with minus 1.
  const int offered = *a.file == TaxFile::fmy ? today.year - 1
                                              : starting_pay_month(today, program, false).year - 1;
  request.year = a.year.value_or(offered);
  request.today = today;
  request.service_title = service.title();

  TaxRecords records(employees, register_file, program, request.year);
  std::vector<std::size_t> taken;
  // Positions count from 1 and records from 0. The order given is kept, so "2,1" writes the second
  // employee first.
  for (const std::size_t position : a.positions) taken.push_back(position - 1);
  if (a.positions.empty()) taken = every_record(records);
  // Must come before the file is created, so that a refusal leaves nothing behind.
  if (*a.file == TaxFile::fmy) check_fmy_records(records, taken);

  RunSummary written;
  // The extension is added to a name given with --name too: PRINTS\APRIL becomes PRINTS\APRIL.txt.
  TextFile text = data.create_text_file((a.name.empty() ? tax_file_initial_name(*a.file, code) : a.name) +
                                        std::string(tax_file_extension(*a.file)));
  written.add_file(mapper, text.path());
  TextFileOutput out(text);
  TaxFileWriter writer(out, request);
  // Counts the lines written, not the records taken: in the month file an employee whose slot is
  // not written is left out.
  for (const std::size_t n : taken)
    if (writer.write(records, n, a.slot)) ++written.employees;
  end_run_file(written, text);  // a file of nobody never appears
  return written;
}

}  // namespace

int run_tax_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                    std::ostream& out, std::ostream& err, const Clock& clock) {
  try {
    const TaxArgs a = parse(arguments);
    // The summary is printed only once write_file() has returned, so a failed run prints nothing
    // to out.
    write_run_summary(out, write_file(a, program, root, clock.today()));
    return 0;
  } catch (const BadArguments& e) {
    err << "--tax-file: " << e.message << "\n" << usage_text(BatchCommand::tax_file, program);
    return 2;
  } catch (const SettingsError& e) {
    err << "--tax-file: " << e.what() << "\n";
    return 2;
  } catch (...) {
    // failure_message() is handed no exception and works from the one being handled, so it has to
    // be called inside this handler.
    err << "--tax-file: " << failure_message() << "\n";
  }
  return 1;
}

int run_tax_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                    std::ostream& out, std::ostream& err) {
  return run_tax_command(arguments, program, root, out, err, SystemClock());
}

}  // namespace payroll
