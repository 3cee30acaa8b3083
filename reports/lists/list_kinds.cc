/*
 * Builds the titles, file names and file-order employee numbers the list kinds share, and runs the
 * differences lists. In list mode a differences run is left to the PayrollList engine; otherwise
 * employees are only computed and counted, one by one.
 */
#include "reports/lists/list_kinds.h"

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "reports/lists/list_kind_table.h"

namespace payroll {

std::string list_title(int period, int year) {
  return std::string(period_name(period)) + " " + std::to_string(year);
}

std::string_view payroll_heading_title() { return list_kind(ListKind::regular, Program::permpay).heading_title; }

void apply_bonus_item(PayItemsCatalogue& catalogue) {
  catalogue.set_item(0, {"ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ"_cp, "0218", "  ΔΩΡΟ "_cp});
}

std::vector<std::size_t> employees_in_file_order(EmployeeFile& file) {
  std::vector<std::size_t> employees;
  const std::size_t count = file.record_count();
  for (std::size_t n = 0; n < count; ++n)
    if (!file.read(n).is_deleted()) employees.push_back(n);
  return employees;
}

std::string list_file_name(std::string_view service_file_name, std::string_view extension) {
  return "PRINTS\\" + std::string(service_file_name) + "." + std::string(extension);
}

void DifferencesList::run() {
  if (list_mode()) {
    PayrollList::run();
    return;
  }
  if (options().scope == ListScope::picked) {
    // Without a picker the loop gets nullopt at once, so nobody is computed or counted.
    while (const auto n = sources_.picker ? sources_.picker->next() : std::nullopt) {
      sources_.results.results(*n, sources_.employees.read(*n));
      count_analysed();
    }
    return;
  }
  // Every scope but picked comes here. The record numbers are gathered before the first
  // computation, so a listed record is read twice: for its deletion mark, then for its results.
  for (const std::size_t n : employees_of_run()) {
    sources_.results.results(n, sources_.employees.read(n));
    count_analysed();
  }
}

}  // namespace payroll
