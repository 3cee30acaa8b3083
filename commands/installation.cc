/*
 * Opens one staff folder of an installation and hands out its settings, its data files and its
 * printer ports. The constructor ties these together, and service look-ups then read the list of
 * the folder it made current. A code that is not in the list ends in an exception, not in an empty
 * record.
 */
#include "commands/installation.h"

#include "commands/batch_arguments.h"
#include "core/base/cp737.h"
#include "reports/lists/list_files.h"
#include "shell/printer_output.h"
#include "store/settings.h"
#include "store/settings_file.h"
#include "store/whole_file.h"

namespace payroll {

// Fields are built in the order the class declares them: mapper_ needs settings_ for the diskette
// folder, and data_ needs mapper_, so that order must hold.
Installation::Installation(const std::filesystem::path& root, Program program, bool admin)
    : root_(root),
      settings_(load_installation_settings(root)),
      mapper_({root.string(), settings_.diskette_folder, {}}),
      data_(mapper_, traits(program)) {
  mapper_.change_folder(admin ? traits(program).administrative_folder : traits(program).teaching_folder);
}

int service_index(const ServicesTable& table, const std::string& code,
                  const std::filesystem::path& list) {
  // Places start at 1, so 0 means not found.
  if (const int index = table.find_code(utf8_to_cp737(code))) return index;
  throw BadArguments{"no service " + code + " in the services list " + list.string()};
}

std::filesystem::path Installation::services_list() const {
  return std::filesystem::path(mapper_.current_host_folder()) / kServicesListFile;
}

ServicesRecord Installation::service(const std::string& code) {
  const ServicesTable table = data_.load_services_list();
  return table.at(service_index(table, code, services_list()));
}

int Installation::employees_per_page() const {
  const std::filesystem::path file = root_ / kSettingsFileName;
  if (!std::filesystem::exists(file)) return kDefaultEmployeesPerPage;
  return make_settings(decode_settings_file(read_whole_file(file)), "", {}).employees_per_page;
}

void Installation::print(int port, PrinterModel model, PaperWidth paper,
                         const std::function<void(ReportOutput&)>& body) {
  PrinterJob out(settings_, mapper_, port, model, paper);
  out.open();
  body(out);
  out.end_job();
}

}  // namespace payroll
