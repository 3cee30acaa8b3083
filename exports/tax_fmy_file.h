// The tax authority's fixed-width file of yearly earnings (ΦΜΥ) for its IT service: records
// of 170 characters, each followed by CR LF; texts converted to Windows-1253 (tax_greek.h);
// amounts as zero-padded cents (1234.50 in width 10 is 0000123450). Texts longer than their
// field are cut, shorter ones padded with blanks. Output errors are the output's (IoError).
//
//   header    width  field
//             9      "0JL10" and four blanks
//             8      today as yyyymmdd
//             4      year of the earnings
//             149    blanks
//   employer  1 "1"; 4 year; 30 service title, left; 10 zeros; 16 + 31 blanks; 5 zeros;
//             73 blanks
//   totals    1 "2"; 124 zeros; 45 blanks
//   employee  1 "3"; 9 tax id, right; 1 blank; 18 surname, left; 9 first name, left;
//             3 father's name, its first three characters; 36 blanks; 2 "10";
//             10 gross; 15 zeros; 9 deductions; 10 net; 9 tax withheld; 9 tax due;
//             9 days (six blanks, three digits: "      365"); 16 zeros; 4 blanks
//
// No record follows the employee records. An amount too large for its field keeps all its
// digits and makes its record longer (the office's yearly pay stays far below that). The
// amount fields have no sign: figures with a negative amount cannot be written at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/report_output.h"
#include "exports/tax_employee.h"
#include "exports/tax_figures.h"

namespace payroll {

/// The year of the earnings as typed in the dialog: 0..60 are 2000..2060, 61..100 are
/// 1961..2000, other numbers are taken as they are.
int fmy_year(int typed);

/// The header, employer and totals records.
void write_fmy_heading(ReportOutput& out, Date today, int year, std::string_view service_title);

void write_fmy_employee(ReportOutput& out, const TaxEmployee& employee, const TaxFigures& figures);

/// False when one of the five figures is below 0 (at cents), which no field can hold.
bool fmy_can_hold(const TaxFigures& figures);

/// The refusal of an employee whose figures the file cannot hold, naming him by his record
/// number (1-based) and name, in code page 737: "Υπάρχουν αρνητικά ποσά: α/α 3 ΠΑΠΑΣ ΓΙΩΡΓΟΣ".
std::string fmy_refusal_text(const TaxEmployee& employee, std::size_t record_number);

}  // namespace payroll
