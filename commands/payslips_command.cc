/*
 * Writes a service's payslips for one register slot as PDF files, driven by command-line arguments
 * alone. The flag table turns the arguments into one request struct; the request then opens the
 * installation, looks up the service and pairs its employee file with its register, both
 * read-only. What remains is choosing the employees and the year before the shared payslip writer
 * takes over. Errors leave as exceptions, which the batch frame around the run turns into a
 * status.
 */
#include "commands/payslips_command.h"

#include <optional>

#include "commands/batch_arguments.h"
#include "commands/batch_frame.h"
#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/register_record.h"
#include "reports/lists/list_files.h"
#include "reports/register/payslip_files.h"
#include "reports/register/register_printouts.h"
#include "store/data_files.h"
#include "store/pay_month.h"
#include "store/program_traits.h"
#include "store/run_summary.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct PayslipArgs {
  std::string service;
  int slot = 0;
  std::optional<int> year;
  std::vector<std::size_t> positions;  // 1-based
  bool one_file = false;
  bool admin = false;
};

using P = PayslipArgs;

const Flag<PayslipArgs> kPayslipFlags[] = {
    {{"--service", Takes::value, "CODE", true}, [](P& a, const std::string& v) { a.service = v; }},
    {{"--slot", Takes::value, "S", true},
     [](P& a, const std::string& v) { a.slot = whole_number_argument("--slot", v, 1, RegisterRecord::kSlotCount); }},
    {{"--year", Takes::value, "Y"},
     [](P& a, const std::string& v) { a.year = whole_number_argument("--year", v, 1901, 9999); }},
    {{"--positions", Takes::value, "3,1,7"},
     [](P& a, const std::string& v) { a.positions = positions_argument("--positions", v); }},
    {{"--one-file"}, [](P& a, const std::string&) { a.one_file = true; }},
    {{"--admin"}, [](P& a, const std::string&) { a.admin = true; }},
};

RunSummary write(const PayslipArgs& a, Program program, const fs::path& root, Date today) {
  Installation installation(root, program, a.admin);
  DataFiles& data = installation.data();
  const ServicesRecord service = installation.service(a.service);
  RecordFile employee_records = data.open_payroll_file(service.service_code(), BinaryFile::Access::read_only);
  RecordFile register_records = data.open_register_file(service.service_code(), BinaryFile::Access::read_only);
  // Checked before the writer starts, so a position past the end produces no PDF at all. The last
  // record is still accepted: with 2 employees, 2 passes and 3 is refused.
  for (const std::size_t position : a.positions)
    if (position > employee_records.count())
      throw BadArguments{"--positions: the service has " + std::to_string(employee_records.count()) + " employees"};

  PayslipEmployeeFile employees(employee_records, program);
  RecordRegisterFile register_file(register_records, traits(program).item_count);
  AllRecords all(employee_records.count());
  RecordsAtPositions chosen(a.positions);
  // The cast gives both branches the common base type, without which the conditional would not
  // compile. An empty position list means the whole file.
  EmployeePicker& picked = a.positions.empty() ? static_cast<EmployeePicker&>(all) : chosen;
  const PayItemsCatalogue catalogue = traits(program).catalogue({a.admin, false, false});
  // A given --year wins; otherwise the year follows the clock and the program. On 15/12/2026
  // permpay starts with 2027 and subpay with 2026.
  const PayslipRequest request{a.slot, a.year.value_or(starting_pay_month(today, program, false).year), a.one_file};
  return write_payslips(
      data,
      {employees, register_file, picked, installation.settings().ministry_heading, service, catalogue, program},
      request);
}

}  // namespace

const CommandUsage& payslips_command() {
  static const CommandUsage usage{"--payslips", Programs::both,
                                "the payslips of a register slot as PDF files, one per employee or one for the service",
                                {rows_of(kPayslipFlags)}};
  return usage;
}

int run_payslips_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                         std::ostream& out, std::ostream& err, const Clock& clock) {
  return run_framed(payslips_command(), program, err, [&] {
    const PayslipArgs a = read_request(kPayslipFlags, arguments, program);
    // The summary is printed after the writer returns, so a throw on the way leaves none on `out`.
    write_run_summary(out, write(a, program, root, clock.today()));
    return 0;
  });
}

}  // namespace payroll
