/*
 * Gives the same entered tax, 123.45, and taxable amount, 100.00, to five run kinds, so each
 * result shows which of the two inputs, if either, was used.
 */
#include "core/calc/income_tax.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(IncomeTaxTest, Item15ByRunKind) {
  struct Case { RunKind kind; double tax; } cases[] = {
      {RunKind::overtime, 19.50},  // 100.00 × 0.20 × 0.975
      {RunKind::local_authority, 0},
      {RunKind::regular, 123.45},
      {RunKind::bonus, 123.45},
      {RunKind::strike, 123.45},
  };
  for (const auto& c : cases) {
    CalcContext ctx;
    ctx.run_kind = c.kind;
    EXPECT_DOUBLE_EQ(income_tax_item(123.45, ctx, 100.00), c.tax) << static_cast<int>(c.kind);
  }
}

}  // namespace
}  // namespace payroll
