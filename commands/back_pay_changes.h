// The changes file of `--back-pay`: for each employee, by his place in the employee file,
// the periods of back pay with what he was entitled to and what he received, in place of
// what the back-pay screen asks. UTF-8 JSON:
//
//   {"employees": [
//     {"position": 2,
//      "periods": [
//        {"start": "01/01/2026", "end": "31/03/2026",
//         "entitled": {"pay_grade": 16, "family_allowance": 50.00},
//         "received": {}}]}]}
//
// A period's "entitled" and "received" hold only what differs from the record as the screen
// shows it: the fields branch (text), pay_grade and deduction_kind (whole numbers 0..255),
// family_allowance, postgraduate_allowance, personal_difference, remote_area_allowance,
// innovation_allowance, position_allowance, executive_allowance and
// special_education_allowance (amounts, rounded to cents). A further period of the same
// employee starts from what the one before it set, as on the screen. Anything else (an
// unknown field, a date that is not DD/MM/YYYY, a period that ends before it starts, a
// position given twice, no periods) throws BadArguments naming the file and the place.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "core/records/employee_record.h"

namespace payroll {

/// What a period changes in a copy of the record.
using RecordChanges = std::vector<std::function<void(EmployeeRecord&)>>;

struct BackPayPeriod {
  Date start{};
  Date end{};
  RecordChanges entitled;
  RecordChanges received;
};

struct BackPayEmployee {
  std::size_t position = 0;  ///< 1-based in the employee file
  std::vector<BackPayPeriod> periods;
};

/// `json` is the file's text, `file` its name for the messages.
std::vector<BackPayEmployee> read_back_pay_changes(std::string_view json, const std::string& file);

}  // namespace payroll
