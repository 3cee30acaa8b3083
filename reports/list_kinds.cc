#include "reports/list_kinds.h"

#include "core/base/cp737.h"
#include "core/base/names.h"

namespace payroll {

std::string list_title(int period, int year) {
  return std::string(period_name(period)) + " " + std::to_string(year);
}

std::string_view payroll_heading_title() { return "Μισθοδοτική Κατάσταση"_cp; }

void apply_bonus_item(PayItemsCatalogue& catalogue) {
  catalogue.set_item(0, {"ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ"_cp, "0218", "  ΔΩΡΟ "_cp});
}

std::string list_file_name(std::string_view service_file_name, std::string_view extension) {
  return "PRINTS\\" + std::string(service_file_name) + "." + std::string(extension);
}

}  // namespace payroll
