/*
 * Writes one of three tax files for a service from its employee file and its register. Arguments
 * are parsed into a plain structure, the service's files are opened read-only, and the year, the
 * title and the chosen records are settled before the text file is created. A writer then goes
 * through the records one by one, and a summary of the run is printed once the file is finished.
 * Today's date comes from a clock passed in, and it decides the year when none is given.
 */
#include "commands/tax_command.h"

#include <optional>

#include "commands/batch_frame.h"
#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/text.h"
#include "exports/tax_fmy_file.h"
#include "reports/lists/list_files.h"
#include "reports/tax/tax_export.h"
#include "store/data_files.h"
#include "store/pay_month.h"
#include "store/run_summary.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct TaxArgs {
  // Empty only until the flags are read; the row that fills it is marked required, and the code
  // after parsing relies on that when it dereferences it.
  std::optional<TaxFile> file;
  std::string service;
  // 0 means not given, since --slot accepts numbers from 1.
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

const Flag<TaxArgs> kTaxFlags[] = {
    {{"", Takes::word, "month|year|fmy", true}, [](TaxArgs& a, const std::string& v) { a.file = file_of(v); }},
    {{"--service", Takes::value, "CODE", true}, [](TaxArgs& a, const std::string& v) { a.service = v; }},
    {{"--slot", Takes::value, "S"},
     [](TaxArgs& a, const std::string& v) { a.slot = whole_number_argument("--slot", v, 1, RegisterRecord::kSlotCount); }},
    {{"--no-headings"}, [](TaxArgs& a, const std::string&) { a.headings = false; }},
    {{"--year", Takes::value, "Y"},
     [](TaxArgs& a, const std::string& v) { a.year = fmy_year(whole_number_argument("--year", v, 0, 9999)); }},
    {{"--positions", Takes::value, "3,1,7"},
     [](TaxArgs& a, const std::string& v) { a.positions = positions_argument("--positions", v); }},
    {{"--name", Takes::value, "DOSNAME"}, [](TaxArgs& a, const std::string& v) { a.name = utf8_to_cp737(v); }},
    {{"--admin"}, [](TaxArgs& a, const std::string&) { a.admin = true; }},
};

TaxArgs parse(const std::vector<std::string>& arguments, Program program) {
  TaxArgs a = read_request(kTaxFlags, arguments, program);
  // The slot depends on the kind of file, which a single flag row cannot express, so it is checked
  // once all the flags are in.
  if (*a.file == TaxFile::month && a.slot == 0) throw BadArguments{"the month file needs --slot"};
  return a;
}

RunSummary write_file(const TaxArgs& a, Program program, const fs::path& root, const Date today) {
  Installation installation(root, program, a.admin);
  DataFiles& data = installation.data();
  const ServicesRecord service = installation.service(a.service);
  const std::string code = service.service_code();
  RecordFile employees = data.open_payroll_file(code, BinaryFile::Access::read_only);
  RecordFile register_file = data.open_register_file(code, BinaryFile::Access::read_only);
  // Checked before the text file is created, so a position beyond the last employee leaves no
  // output behind: with 5 employees, 5 is accepted and 6 is refused.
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
  // An explicit --year wins. Otherwise an fmy file run in 2024 is for 2023.
  request.year = a.year.value_or(offered);
  request.today = today;
  request.service_title = service.title();

  TaxRecords records(employees, register_file, program, request.year);
  std::vector<std::size_t> taken;
  // Positions become record numbers from 0 in the order given: "3,1,7" is written as records 2, 0
  // and 6.
  for (const std::size_t position : a.positions) taken.push_back(position - 1);
  // No --positions means the records every_record picks, not an empty file.
  if (a.positions.empty()) taken = every_record(records);
  // Runs over the final selection and ahead of create_text_file, so a refusal here comes before
  // any output exists.
  if (*a.file == TaxFile::fmy) check_fmy_records(records, taken);

  RunSummary written;
  // --name replaces only the stem; the extension of the file kind is added in both cases.
  TextFile text = data.create_text_file((a.name.empty() ? tax_file_initial_name(*a.file, code) : a.name) +
                                        std::string(tax_file_extension(*a.file)));
  written.add_file(installation.mapper(), text.path());
  TextFileOutput out(text);
  TaxFileWriter writer(out, request);
  for (const std::size_t n : taken)
    if (writer.write(records, n, a.slot)) ++written.employees;
  end_run_file(written, text);  // a file of nobody never appears
  return written;
}

}  // namespace

const CommandUsage& tax_file_command() {
  static const CommandUsage usage{"--tax-file", Programs::both, "the tax authority's files from the register",
                                {rows_of(kTaxFlags)}};
  return usage;
}

int run_tax_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                    std::ostream& out, std::ostream& err, const Clock& clock) {
  return run_framed(tax_file_command(), program, err, [&] {
    // The summary's argument is evaluated first, so an exception while parsing or writing leaves
    // nothing on `out`.
    write_run_summary(out, write_file(parse(arguments, program), program, root, clock.today()));
    return 0;
  });
}

int run_tax_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                    std::ostream& out, std::ostream& err) {
  // The temporary clock lives until the whole call has returned, which covers its use by
  // reference.
  return run_tax_command(arguments, program, root, out, err, SystemClock());
}

}  // namespace payroll
