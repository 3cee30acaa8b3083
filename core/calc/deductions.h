// The deductions that follow the fund contributions: solidarity levy, OLA0, the employer
// supplement (item 13), the gross (item 14), the strike deduction (item 40), the base of
// the overtime tax, the amounts copied from the record, and the unpaid-leave and "α" rules.
// Nothing here fails.
#pragma once

#include <string>
#include <string_view>

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

/// Item 36: 2 % of item 11 from 1/1/2011, 0 before.
void solidarity_levy(const CalcContext& ctx, PayResult& pay);

/// OLA0: items 16 to 40 become 0; the employer shares are kept.
void clear_deductions(PayResult& pay);

/// Item 13 = E0 + … + E5; 0 on unpaid leave.
void employer_supplement(const EmployeeRecord& r, PayResult& pay);

/// Item 14 = items 11 + 12 + 13.
void gross(PayResult& pay);

/// C: the contributions the strike deduction leaves out of its daily amount.
double strike_base(const Items& items);

/// Item 40: with "Εγιναν Απεργίες", no unpaid leave and days worked above 0, the strike
/// days s are asked; daily amount = (item 14 − C) × 1.2 ÷ days worked, item 40 = daily × s.
void strike_deduction(const EmployeeRecord& r, const CalcContext& ctx, Prompts& prompts,
                      PayResult& pay);

/// D = C + items 18, 20, 21, 39 and 40: item 15 of the overtime run is taxed on item 14 − D.
double overtime_tax_base(const Items& items);

/// The name the strike-days prompt shows: surname and first name.
std::string employee_name(std::string_view surname, std::string_view first_name);
std::string employee_name(const EmployeeRecord& r);

/// New-entrant contributions, loan instalments and the EEX additions into their items;
/// only when item 11 is positive.
void copy_record_amounts(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);

/// Unpaid leave: the whole month is withheld again as paid in error and no employer share
/// is carried. Then marker "α": the month is withheld again, the employer supplement being
/// carried in the ΤΕΑΔΥ item.
void unpaid_leave_rules(const EmployeeRecord& r, PayResult& pay);

}  // namespace payroll
