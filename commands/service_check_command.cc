/*
 * Builds the whole service check table in memory as code page 737 text and hands it over as UTF-8
 * in a single write at the end. The flag table fills a request, the request opens the
 * installation, and the service found there gives the code under which the register and the staff
 * names are read. Register and names are then walked side by side by record number.
 */
#include "commands/service_check_command.h"

#include "commands/installation.h"
#include "core/base/cp737.h"
#include "reports/register/register_utilities_cells.h"
#include "reports/register/register_utilities_files.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct ServiceCheckRequest {
  std::string service;
  bool admin = false;
};

const Flag<ServiceCheckRequest> kServiceCheckFlags[] = {
    {{"--service", Takes::value, "CODE", true},
     [](ServiceCheckRequest& r, const std::string& v) { r.service = v; }},
    {{"--admin"}, [](ServiceCheckRequest& r, const std::string&) { r.admin = true; }},
};

}  // namespace

const CommandUsage& service_check_command() {
  static const CommandUsage usage{"--service-check", Programs::both,
                                "the service check of the register utilities",
                                {rows_of(kServiceCheckFlags)}};
  return usage;
}

int run_service_check_command(const std::vector<std::string>& arguments, Program program,
                              const fs::path& root, std::ostream& out, std::ostream& err) {
  return run_framed(service_check_command(), program, err, [&] {
    const ServiceCheckRequest request = read_request(kServiceCheckFlags, arguments, program);
    Installation installation(root, program, request.admin);
    // The code comes from the services list entry, not from the argument, so "sch1" typed in small
    // letters reads the files of SCH1.
    const std::string code = installation.service(request.service).service_code();
    const ServiceRegister reg(installation.data(), code, program);
    const ServiceStaffNames names(installation.data(), code, program);
    const RegisterItems& items = register_items(program);
    // Everything is read before anything is written, so a failure writes nothing.
    std::string table;
    for (const std::string& line : service_check_heading()) table += line + "\n";
    // The register's count sets the number of lines, and the same n, from 0, picks both the name
    // and the cells.
    for (std::uint64_t n = 0; n < reg.count(); ++n) {
      table += service_check_lead(n, names.name(n));
      for (const std::string& cell : service_check_cells(reg.read(n), items)) table += cell;
      table += "\n";
    }
    out << cp737_to_utf8(table);
    return 0;
  });
}

}  // namespace payroll
