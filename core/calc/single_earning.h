// The end of a run whose whole earnings are item 11 (overtime, special fees): both bases are
// item 11, then every contribution and deduction, the unpaid-leave rules, the totals, and the
// whole net paid at once with no second fortnight.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

void pay_single_earning(const EmployeeRecord& record, const CalcContext& ctx, Prompts& prompts,
                        PayResult& pay);

}  // namespace payroll
