// The fields of one employee record that do not decode, for the installation check: a text
// whose length byte is above its capacity or that holds a control byte (below 32, no
// character of code page 737's text); a 6-byte real whose exponent byte is 255 or whose
// value no amount column can hold (beyond 999999999.99 either way); a date whose month is
// outside 1..12 (all zero is a date not set). The fields are those of the program's record
// layout (core/records/employee_record.h, variants/subpay/subpay_record.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/program.h"

namespace payroll {

/// What is wrong with each field of the record that does not decode, one code-page-737
/// text each ("surname: ..."), in record order of the kinds (texts, reals, dates).
std::vector<std::string> record_field_problems(std::span<const std::uint8_t> record,
                                               Program program);

}  // namespace payroll
