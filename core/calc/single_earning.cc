#include "core/calc/single_earning.h"

#include "core/calc/contributions.h"
#include "core/calc/deductions.h"
#include "core/calc/net.h"

namespace payroll {

void pay_single_earning(const EmployeeRecord& record, const CalcContext& ctx, Prompts& prompts,
                        PayResult& pay) {
  Items& it = pay.items;
  pay.bases = Bases{0, it[11], 0, it[11]};
  contributions_and_deductions(record, ctx, prompts, pay);
  unpaid_leave_rules(record, pay);
  totals(it);
  it[43] = it[42];
  it[44] = 0;
}

}  // namespace payroll
