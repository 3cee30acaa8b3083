// The analysis of one employee (analysis mode of the payroll lists): service and list
// title, the employee's name with the pay grade, then the pay items three to a line.
// Three analyses go on a page. Nothing fails.
#pragma once

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "reports/lists/list_layout.h"

namespace payroll {

inline constexpr int kAnalysesPerPage = 3;

/// The breakdown: left(service, 40) + right(list title, 38); the name + " (ΜΚ" + grade +
/// ")" centred in 78; an empty line; then label (17) and amount (7, blank when zero or
/// less), three to a line with three blanks between, the items up to the gross (permpay 14,
/// subpay 15) and then the rest.
void employee_analysis(const ListContext& ctx, const EmployeeRecord& record,
                       const ResultsVector& amounts);

}  // namespace payroll
