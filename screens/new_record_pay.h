// The pay-amounts screen after a new record's personal screen shows the month's pay of the
// record as typed: the regular computation of the payroll month under the session's staff
// kind and option words, for the whole month and with no questions asked.
#pragma once

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "shell/session.h"

namespace payroll {

/// A branch the computation cannot read gives zero amounts here rather than ending the
/// program, so the record the clerk has just typed is not lost; the payroll list still
/// ends with "Λάθος Κλάδος" until the branch is mended.
ResultsVector new_record_pay(const Session& s, const EmployeeRecord& record);

}  // namespace payroll
