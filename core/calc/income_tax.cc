/*
 * Picks item 15 by run kind alone: `taxable` counts only for overtime, `entered_tax` only for the
 * kinds that reach the default.
 */
#include "core/calc/income_tax.h"

#include "core/base/numtext.h"

namespace payroll {

double income_tax_item(double entered_tax, const CalcContext& ctx, double taxable) {
  switch (ctx.run_kind) {
    case RunKind::overtime:
      return round_cents(taxable * 0.20 * 0.975);
    case RunKind::local_authority:
      return 0;
    default:
      return round_cents(entered_tax);
  }
}

}  // namespace payroll
