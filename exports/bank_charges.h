// The charges file of a bank list (".kra"): what the bank keeps back from each transfer when
// the list is converted with the per-transfer charge c (the converters' rule: c when it is
// below the amount, otherwise nothing). It is itself a bank list file, so it can be merged,
// printed or converted like one: the heading of a bank list with the list's title, one line
// per person charged with the charge as its amount (columns 1-39 of the list line, the
// charge in 40-51, a charge column of 0.00, the deposit equal to the charge), the dashes and
// the totals. People not charged are left out. Pure; nothing fails.
#pragma once

#include <string_view>

#include "core/base/report_output.h"
#include "exports/bank_list_reader.h"

namespace payroll {

void write_charges_file(ReportOutput& out, std::string_view service_name, const BankList& list,
                        double charge);

}  // namespace payroll
