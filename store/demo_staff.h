// The staff of the demo office: for each demo service a plausible payroll file (teachers of
// branches ΠΕ70, ΠΕ11 and ΠΕ2 in the schools; ΠΕ2, ΤΕ0, ΔΕ1 and ΥΕ in the central office)
// with grades, allowances, fund memberships, loans and one deleted record, and a large
// generated staff for benchmarks. Everything is generated from fixed seeds, so every run
// gives the same bytes; identifiers carry valid check digits. Records are numbered as the
// file would number them (record_no = position + 1, live list orders 1..n without gaps).
#pragma once

#include <cstddef>
#include <vector>

#include "core/records/employee_record.h"
#include "store/run_parameters.h"

namespace payroll {

/// The staff of demo service `service_index` (0-based, in the order of demo_services(kind)).
std::vector<EmployeeRecord> demo_staff(StaffKind kind, int service_index);

/// `count` live employees of one service for benchmarks; throws std::invalid_argument above
/// 65,535 (list orders and record numbers are 16-bit).
std::vector<EmployeeRecord> benchmark_staff(std::size_t count);

}  // namespace payroll
