/*
 * Scans the services list and returns the 1-based numbers whose public fund, put in capitals,
 * begins with the prefix.
 */
#include "reports/statements/statement_services.h"

#include "core/base/text.h"

namespace payroll {

std::vector<int> services_of_treasury(const ServicesTable& services, std::string_view prefix) {
  std::vector<int> found;
  for (int i = 1; i <= services.count(); ++i)
    if (upper_text(services.at(i).public_fund()).starts_with(prefix)) found.push_back(i);
  return found;
}

}  // namespace payroll
