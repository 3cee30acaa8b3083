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
// shows it: the fields branch (text), pay_grade and deduction_kind (whole numbers 0..255)
// and the allowances of the program's record (amounts, rounded to cents): in permpay
// family_allowance, postgraduate_allowance, personal_difference, remote_area_allowance,
// innovation_allowance, position_allowance, executive_allowance and
// special_education_allowance; in subpay the same but hazard_allowance in place of
// innovation_allowance and no special_education_allowance. A further period of the same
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
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// What a period changes in a copy of the record (permpay's EmployeeRecord or subpay's
/// SubpayRecord).
template <class Record>
using RecordChanges = std::vector<std::function<void(Record&)>>;

template <class Record>
struct BackPayPeriod {
  Date start{};
  Date end{};
  RecordChanges<Record> entitled;
  RecordChanges<Record> received;
};

template <class Record>
struct BackPayEmployee {
  std::size_t position = 0;  ///< 1-based in the employee file
  std::vector<BackPayPeriod<Record>> periods;
};

/// `json` is the file's text, `file` its name for the messages.
template <class Record>
std::vector<BackPayEmployee<Record>> read_back_pay_changes(std::string_view json,
                                                           const std::string& file);

extern template std::vector<BackPayEmployee<EmployeeRecord>> read_back_pay_changes(
    std::string_view, const std::string&);
extern template std::vector<BackPayEmployee<SubpayRecord>> read_back_pay_changes(
    std::string_view, const std::string&);

}  // namespace payroll
