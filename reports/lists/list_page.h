// The page blocks of a payroll list: page header, list heading with the column headings,
// border lines and the three lines of an employee. Every line ends with CR LF; control
// sequences are written where the line stands and carry no line end. Nothing fails.
#pragma once

#include <string>
#include <string_view>

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "reports/lists/list_layout.h"

namespace payroll {

/// The four header lines of every page (an empty line first with KENHGRAM).
void page_header(const ListContext& ctx, int page);

/// The title line(s), the "ΓΙΑ ΤΗ ΔΟΥ" line and the column heading of the program's columns.
void list_heading(const ListContext& ctx);

/// A border line over the program's columns: left, then each column's fill with `joint` between
/// the columns, then right. The "Windows" model draws every character as "_".
void border_line(const ListContext& ctx, std::string_view left, std::string_view joint,
                 std::string_view right);

/// "└", the line's width less 2 (permpay 128) x "─", "┘" (all "_" for the "Windows" model).
void closing_line(const ListContext& ctx);

/// The pay grade right-aligned in `width`: the unsigned byte as stored (a typed -1 is 255,
/// written in full), blank for grade 0.
std::string pay_grade_text(std::uint8_t stored, int width);

/// The employee's name as the lists print it: trim(surname) + " " + trim(first_name).
std::string list_name(const EmployeeRecord& record);
/// The same into a text kept from one employee to the next, assigned in place.
void read_list_name(const EmployeeRecord& record, std::string& into);

/// The three lines of an employee: `number` is the running number over the whole list,
/// `strike_days` the strike days of the month. Amounts of zero or less are left blank.
void employee_lines(const ListContext& ctx, int number, const EmployeeRecord& record,
                    const ResultsVector& amounts, double strike_days);

}  // namespace payroll
