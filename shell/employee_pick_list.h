// The pick list of the name search: one line per matching employee under a fixed heading,
// browsed in a scrolling window; the chosen line gives back the record's position from its
// first four characters. Line layout (73 characters):
//
//   width  content
//   4      1-based position in the file, right-aligned
//   3      " Δ " for a deleted record (list_order 0), else blanks
//   4      list_order, right-aligned
//   2      blanks
//   22     surname, padded
//   16     first name, padded
//   8      branch, padded
//   5      pay_grade, right-aligned (the byte as stored)
//   9      family_allowance with 2 decimals in 8 and a blank; when it is 0 "-   "
//          right-aligned, so the dash stands under the decimal points
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/employee_record.h"
#include "ui/screen.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// The heading of the pick list.
std::string_view pick_list_heading();

/// The line of a permpay or a subpay record: both carry the fields shown.
template <class Record>
std::string pick_list_line(std::uint64_t position, const Record& record);

/// The position written at the start of a line (0 when it holds none).
std::uint64_t position_of_line(std::string_view line);

/// Shows the lines under the heading (heading on row 2, a rule on row 3, the list on rows
/// 4-24) and lets the clerk choose one with the cursor keys and Enter. Returns the chosen
/// position, or 0 on Esc. The work area is left cleared.
std::uint64_t pick_employee(Screen& screen, const std::vector<std::string>& lines);

}  // namespace payroll
