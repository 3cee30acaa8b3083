#include "commands/installation.h"

#include "commands/batch_arguments.h"
#include "core/base/cp737.h"

namespace payroll {

Installation::Installation(const std::filesystem::path& root, Program program, bool admin)
    : settings_(load_installation_settings(root)),
      mapper_({root.string(), settings_.diskette_folder, {}}),
      data_(mapper_, traits(program)) {
  mapper_.change_folder(admin ? traits(program).administrative_folder : traits(program).teaching_folder);
}

ServicesRecord service_in(const ServicesTable& table, const std::string& code,
                          const std::filesystem::path& list) {
  if (const int index = table.find_code(utf8_to_cp737(code))) return table.at(index);
  throw BadArguments{"no service " + code + " in the services list " + list.string()};
}

ServicesRecord Installation::service(const std::string& code) {
  return service_in(data_.load_services_list(), code,
                    std::filesystem::path(mapper_.current_host_folder()) / kServicesListFile);
}

}  // namespace payroll
