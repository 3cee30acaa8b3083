#include "core/calc/special_fees.h"

#include "core/base/numtext.h"
#include "core/calc/earnings.h"
#include "core/calc/single_earning.h"

namespace payroll {

PayResult compute_special_fees(const EmployeeRecord& record, CalcContext ctx,
                               double start_amount, Prompts& prompts) {
  ctx.run_kind = RunKind::local_authority;
  PayResult pay;
  Items& it = pay.items;
  pay.branch = parse_branch(record.branch_view());
  pay.days_worked = ask_days_worked(ctx, prompts);
  // The register keeps the fees in its overtime group, where items 0 and 1 are hours and
  // rate: the fee stands where the overtime amount does, items 0 and 1 stay 0. It is the
  // whole of the earnings; no allowance A goes with it.
  it[item::postgraduate] = round_cents(start_amount * pay.days_worked / ctx.period_days);
  it[item::partial_total] = it[item::postgraduate];
  pay_single_earning(record, ctx, prompts, pay);
  return pay;
}

}  // namespace payroll
