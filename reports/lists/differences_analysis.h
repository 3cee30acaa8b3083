// The analysis of one piece of a differences run, printer form: the headings, the employee,
// the period and its days, grade and family allowance entitled and received, then the items
// the program differences (without the tax) with their budget code, entitled, received, difference,
// amount for the days and, when bonuses fall in the piece, the bonus share (zero amounts
// blank, negative ones with their sign); a page end after it. The time allowance is
// printed as 0 %: the records keep none. Nothing fails beyond the output's own errors.
#pragma once

#include <functional>

#include "core/calc/differences.h"
#include "core/records/employee_record.h"
#include "reports/lists/difference_columns.h"
#include "reports/lists/list_layout.h"

namespace payroll {

/// Hears each piece as a differences run computes it (analysis mode prints it). The two
/// records give the name, grade and family allowance (subpay's its substitute's).
using PieceAnalysis = std::function<void(const EmployeeRecord& entitled,
                                         const EmployeeRecord& received,
                                         const DifferencePiece& piece,
                                         const DifferenceColumns& columns)>;

/// The lines are the items of `ctx.items` that a differences run differences.
void differences_analysis(const ListContext& ctx, const EmployeeRecord& entitled,
                          const EmployeeRecord& received, const DifferencePiece& piece,
                          const DifferenceColumns& columns);

}  // namespace payroll
