// Printing a file of the bank file screen, line by line as the file holds them (printer
// control strings in it pass through). Nothing fails here; the output's writes are checked
// by the output.
//
// A bank list is printed in pages of 60 lines, each page ended by a page end and an empty
// line (the top margin of the next page); with the start-up option KENHGRAM an empty line
// comes first. Double spacing puts an empty line after every line from the fifth line of each
// page on; those empty lines count towards the 60, so a page never runs longer.
// Any other file is printed as it stands, each empty line replaced by a page end: that is how
// the office's printouts to file mark their page ends.
#pragma once

#include <string>
#include <vector>

#include "core/base/report_output.h"

namespace payroll {

inline constexpr int kBankListPrintedPage = 60;

void print_as_bank_list(const std::vector<std::string>& lines, ReportOutput& out, bool kenhgram,
                        bool double_spaced);

void print_plain_file(const std::vector<std::string>& lines, ReportOutput& out);

}  // namespace payroll
