// Names of the payroll periods (months, bonuses, register slots) and of the weekdays, as
// printed on lists, certificates and screens. Unknown numbers give a fixed fallback.
#pragma once

#include <string_view>

#include "core/base/program.h"

namespace payroll {

/// Name of period k: 0 "ΣΥΝΟΛΑ", 1..12 the months, 13..20 the bonuses and special pay,
/// 21..25 "ΔΙΑΦΟΡΕΣ"; period 16 is "ΤΡΙΜΗΝΟ" in permpay and "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ" in subpay.
/// Any other k gives two blanks.
std::string_view period_name(int k, Program program = Program::permpay);

/// Name of weekday k (0 Sunday .. 6 Saturday), padded to 10 characters. Any other k gives
/// an empty view: the caller keeps the text it had.
std::string_view weekday_name(int k);

}  // namespace payroll
