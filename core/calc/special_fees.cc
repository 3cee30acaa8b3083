#include "core/calc/special_fees.h"

#include "core/base/numtext.h"
#include "core/calc/contributions.h"
#include "core/calc/deductions.h"
#include "core/calc/earnings.h"
#include "core/calc/net.h"

namespace payroll {

PayResult compute_special_fees(const EmployeeRecord& record, CalcContext ctx,
                               double start_amount, Prompts& prompts) {
  ctx.run_kind = RunKind::local_authority;
  PayResult pay;
  Items& it = pay.items;
  pay.branch = parse_branch(record.branch());
  pay.days_worked = ask_days_worked(ctx, prompts);
  it[0] = round_cents(start_amount * pay.days_worked / ctx.period_days);
  // The fee is the whole of the earnings; no allowance A goes with it.
  it[11] = it[0];
  pay.bases = Bases{0, it[11], 0, it[11]};
  contributions_and_deductions(record, ctx, prompts, pay);
  unpaid_leave_rules(record, pay);
  totals(it);
  it[43] = it[42];
  it[44] = 0;
  return pay;
}

}  // namespace payroll
