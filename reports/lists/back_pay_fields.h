// What the back pay changes of each program's record, for its screen and its changes file
// alike: besides the branch, the pay grade and the deduction kind, the allowances the record
// holds, in the order of their pay items (whose names label the screen's fields). permpay's
// record holds items 1, 2, 3, 5, 6, 7, 8 and 9; a substitute's items 1, 2, 3, 5, 6, 7 and 8.
// Item 4, the teaching-preparation allowance, is set by date and has no field.
#pragma once

#include <span>
#include <string_view>

#include "core/records/employee_record.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

template <class Record>
struct BackPayAllowance {
  int item;
  /// The field's name in the changes file.
  std::string_view name;
  double (Record::*get)() const;
  void (Record::*set)(double);
};

/// The allowances of `Record` that back pay changes.
template <class Record>
std::span<const BackPayAllowance<Record>> back_pay_allowances();

template <>
std::span<const BackPayAllowance<EmployeeRecord>> back_pay_allowances<EmployeeRecord>();
template <>
std::span<const BackPayAllowance<SubpayRecord>> back_pay_allowances<SubpayRecord>();

}  // namespace payroll
