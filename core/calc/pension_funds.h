// The engineers' pension fund (ΤΣΜΕΔΕ) and, with the start-up option TSAY, the health
// professionals' fund (ΤΣΑΥ): items 25 to 29 and employer shares E2, E3, E4, built from
// eight working amounts W1..W8 that start at 0. Nothing here fails.
//
//   amount  meaning                           result
//   W1      pension, employee                 item 25 = W1 + W2, E2 = W2
//   W2      pension, employer
//   W3      special contribution              item 26 = W3
//   W4      supplementary insurance, employee item 29 = W4 + W5, E3 = W5
//   W5      supplementary insurance, employer
//   W6      lump-sum fund                     item 27 = W6
//   W7      health, employee                  item 28 = W7 + W8, E4 = W8
//   W8      health, employer
#pragma once

#include <array>

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/records/employee_record.h"

namespace payroll {

/// W1..W8 at index 1..8 (index 0 unused).
using WorkingAmounts = std::array<double, 9>;

/// The ΤΣΜΕΔΕ scheme's working amounts before the results are written, from the record's
/// `deduction_kind` and `pension_fund_amount` (both programs' records carry them).
WorkingAmounts tsmede_amounts(int deduction_kind, double pension_fund_amount,
                              const CalcContext& ctx, double partial);

/// The ΤΣΑΥ scheme's working amounts; `extra_employer` receives the employer housing share.
WorkingAmounts tsay_amounts(int deduction_kind, double pension_fund_amount,
                            const CalcContext& ctx, double partial, double& extra_employer);

/// Step 8 of the contributions: the scheme of the start-up options into items 25–29 and E2–E4.
void pension_fund_scheme(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);

}  // namespace payroll
