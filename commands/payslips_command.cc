#include "commands/payslips_command.h"

#include <optional>

#include "commands/batch_arguments.h"
#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/register_record.h"
#include "platform/dos_path.h"
#include "reports/lists/list_files.h"
#include "reports/register/payslip_files.h"
#include "reports/register/register_printouts.h"
#include "store/data_files.h"
#include "store/failure_message.h"
#include "store/installation_settings.h"
#include "store/pay_month.h"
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

PayslipArgs parse(const std::vector<std::string>& arguments) {
  PayslipArgs a;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--service") a.service = flag_value(arguments, i);
    else if (flag == "--slot") a.slot = whole_number_argument(flag, flag_value(arguments, i), 1, RegisterRecord::kSlotCount);
    else if (flag == "--year") a.year = whole_number_argument(flag, flag_value(arguments, i), 1901, 9999);
    else if (flag == "--positions") a.positions = positions_argument(flag, flag_value(arguments, i));
    else if (flag == "--one-file") a.one_file = true;
    else if (flag == "--admin") a.admin = true;
    else throw BadArguments{"unknown argument " + flag};
  }
  if (a.service.empty() || a.slot == 0) throw BadArguments{"--service and --slot are needed"};
  return a;
}

RunSummary write(const PayslipArgs& a, Program program, const fs::path& root, Date today) {
  const InstallationSettings installation = load_installation_settings(root);
  DosPathMapper mapper({root.string(), installation.diskette_folder, {}});
  DataFiles data(mapper, traits(program));
  mapper.change_folder(a.admin ? traits(program).administrative_folder : traits(program).teaching_folder);

  const ServicesTable table = data.load_services_list();
  const int index = table.find_code(utf8_to_cp737(a.service));
  if (index == 0) throw BadArguments{"--service: no service " + a.service + " in the services list"};
  const ServicesRecord& service = table.at(index);
  RecordFile employee_records = data.open_payroll_file(service.service_code(), BinaryFile::Access::read_only);
  RecordFile register_records = data.open_register_file(service.service_code(), BinaryFile::Access::read_only);
  for (const std::size_t position : a.positions)
    if (position > employee_records.count())
      throw BadArguments{"--positions: the service has " + std::to_string(employee_records.count()) + " employees"};

  RecordEmployeeFile employees(employee_records);
  RecordRegisterFile register_file(register_records, kPermpayItemCount);
  AllRecords all(employee_records.count());
  RecordsAtPositions chosen(a.positions);
  EmployeePicker& picked = a.positions.empty() ? static_cast<EmployeePicker&>(all) : chosen;
  const PayItemsCatalogue catalogue = permpay_catalogue({a.admin, false, false});
  const PayslipRequest request{a.slot, a.year.value_or(starting_pay_month(today, program, false).year), a.one_file};
  return write_payslips(data, {employees, register_file, picked, installation.ministry_heading, service, catalogue},
                        request);
}

}  // namespace

int run_payslips_command(const std::vector<std::string>& arguments, Program program, const fs::path& root,
                         std::ostream& out, std::ostream& err, const Clock& clock) {
  try {
    write_run_summary(out, write(parse(arguments), program, root, clock.today()));
    return 0;
  } catch (const BadArguments& e) {
    err << "--payslips: " << e.message << "\n" << usage_text(BatchCommand::payslips, program);
    return 2;
  } catch (const SettingsError& e) {
    err << "--payslips: " << e.what() << "\n";
    return 2;
  } catch (...) {
    err << "--payslips: " << failure_message() << "\n";
  }
  return 1;
}

}  // namespace payroll
