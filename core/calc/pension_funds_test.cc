/*
 * Runs pension_fund_scheme on earnings of 1500.00 and compares items 25 to 29, the employer shares
 * and the extra housing share with literal amounts. The first two tests send tables of SchemeCase
 * rows through check, one under ΤΣΜΕΔΕ and one under ΤΣΑΥ. The last test calls the scheme directly
 * for the two conditions on which it clears its results and returns early.
 */
#include "core/calc/pension_funds.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"

namespace payroll {
namespace {

// Partial base = item 11 = 1500.00 throughout. ΤΣΜΕΔΕ rates on it: W1 6.67 % = 100.05,
// W2 13.33 % = 199.95, W4 = W5 = 3 % = 45.00, W6 4 % = 60.00, W7 2.15 % = 32.25,
// W8 4.30 % = 64.50.
PayResult earnings() {
  PayResult pay;
  // Both values are needed: item 11 decides whether the scheme pays at all, and the partial base
  // is what the percentages apply to.
  pay.items[11] = 1500.00;
  pay.bases.partial = 1500.00;
  return pay;
}

struct SchemeCase {
  const char* note;
  RunKind kind;
  int code;
  // Above 10.00 this is a pension amount; exactly 5.00 switches to the reduced rates; other values
  // up to 10.00 count as no amount.
  double fund_amount;
  std::string_view marks;
  double items[5];  // items 25 to 29
  // Employer shares of pension, supplementary and health; they are also contained in items 25, 29
  // and 28.
  double e2, e3, e4;
};

// Builds a new record, context and result for the row, so cases share no state. `extra` is the
// expected employer housing share, which is not part of items 25 to 29.
void check(const SchemeCase& c, bool tsay, double extra = 0) {
  SCOPED_TRACE(c.note);
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_deduction_kind(static_cast<std::uint8_t>(c.code));
  r.set_pension_fund_amount(c.fund_amount);
  r.set_special_cases(c.marks);
  CalcContext ctx;
  ctx.reference = on(30, 12, 2009);
  ctx.run_kind = c.kind;
  ctx.startup.tsay = tsay;
  PayResult pay = earnings();
  pension_fund_scheme(r, ctx, pay);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(pay.items[25 + i], c.items[i]) << "item " << 25 + i;
  EXPECT_DOUBLE_EQ(pay.employer[kPensionEmployer], c.e2);
  EXPECT_DOUBLE_EQ(pay.employer[kSupplementaryEmployer], c.e3);
  EXPECT_DOUBLE_EQ(pay.employer[kHealthEmployer], c.e4);
  EXPECT_DOUBLE_EQ(pay.tsay_extra_employer, extra);
}

// Under regular the entered amount counts; under bonus it is ignored and only codes with a full
// set pay.
constexpr RunKind kRegular = RunKind::regular;
constexpr RunKind kBonus = RunKind::bonus;

// Rows sit on both sides of the limits: 10.00 and 12.50 for the entered amount, codes 13 and 14
// for the last code that pays it. In the bonus and overtime rows item 26 is 0, because the fixed
// W3 is set only under the monthly rules.
TEST(PensionFundsTest, TsmedeByRunKindCodeAndAmount) {
  const SchemeCase cases[] = {
      {"code 0, no amount", kRegular, 0, 0, "", {0, 0, 0, 0, 0}, 0, 0, 0},
      {"12.50 is an amount", kRegular, 0, 12.50, "", {12.50, 0, 0, 0, 0}, 0, 0, 0},
      {"10.00 is no amount", kRegular, 3, 10.00, "", {0, 0, 0, 0, 0}, 0, 0, 0},
      {"code 3 amount", kRegular, 3, 120.00, "", {120.00, 0, 0, 0, 0}, 0, 0, 0},
      {"code 13 amount", RunKind::strike, 13, 120.00, "", {120.00, 0, 0, 0, 0}, 0, 0, 0},
      {"code 14 pays nothing", kRegular, 14, 120.00, "", {0, 0, 0, 0, 0}, 0, 0, 0},
      // Full set replaces the amount; W3 = 83.20. 25 = 100.05 + 199.95, 28 = 32.25 + 64.50.
      {"code 4 full set", kRegular, 4, 120.00, "", {300.00, 83.20, 60.00, 96.75, 90.00},
       199.95, 45.00, 64.50},
      // 5.00 switches the rates: W1 = 100.05 × 3.34 / 6.67 = 50.10, W4 = 45.00 / 2 = 22.50.
      {"code 4 reduced rates", kRegular, 4, 5.00, "", {250.05, 83.20, 60.00, 96.75, 67.50},
       199.95, 45.00, 64.50},
      {"code 3 with 5.00 stays 0", kRegular, 3, 5.00, "", {0, 0, 0, 0, 0}, 0, 0, 0},
      {"code 5 amount and health", kRegular, 5, 120.00, "", {120.00, 0, 0, 96.75, 0}, 0, 0, 64.50},
      {"code 6 full set, W3 58.24", kRegular, 6, 0, "", {300.00, 58.24, 60.00, 96.75, 90.00},
       199.95, 45.00, 64.50},
      {"code 6 with Τ: no special", kRegular, 6, 0, "Τ"_cp, {300.00, 0, 60.00, 96.75, 90.00},
       199.95, 45.00, 64.50},
      {"bonus code 4: full set only", kBonus, 4, 120.00, "", {300.00, 0, 60.00, 96.75, 90.00},
       199.95, 45.00, 64.50},
      {"bonus code 3: nothing", kBonus, 3, 120.00, "", {0, 0, 0, 0, 0}, 0, 0, 0},
      {"overtime code 6", RunKind::overtime, 6, 0, "", {300.00, 0, 60.00, 96.75, 90.00},
       199.95, 45.00, 64.50},
  };
  for (const SchemeCase& c : cases) check(c, false);
}

// Item 29 is W4 alone, 75.00, as these sets have no W5. With 5.00 only the employee's part of item
// 25 shrinks: 60.00 + 199.95 = 259.95. The mark Τ clears item 26 but leaves the extra employer
// share.
TEST(PensionFundsTest, TsayRateSetsFollowTheTsmedePattern) {
  // Kind A on 1500.00: W1 100.05, W2 199.95, W3 0.88 % = 13.20, W4 5 % = 75.00, W6 60.00,
  // W7 2.55 % = 38.25, W8 5.10 % = 76.50; the extra employer share 1.32 % = 19.80.
  // Kind C: W8 4.30 % = 64.50. Kind B: the health pair only.
  const SchemeCase full[] = {
      {"code 8: amount, then kind A", kRegular, 8, 120.00, "",
       {300.00, 13.20, 60.00, 114.75, 75.00}, 199.95, 0, 76.50},
      {"code 10: kind C", kRegular, 10, 120.00, "", {300.00, 13.20, 60.00, 102.75, 75.00},
       199.95, 0, 64.50},
      {"bonus code 10: kind C", kBonus, 10, 0, "", {300.00, 13.20, 60.00, 102.75, 75.00},
       199.95, 0, 64.50},
      // 5.00: W1 = 100.05 × 4 / 6.67 = 60.00.
      {"code 10 reduced rates", kRegular, 10, 5.00, "", {259.95, 13.20, 60.00, 102.75, 75.00},
       199.95, 0, 64.50},
      {"code 8 with Τ", kRegular, 8, 0, "Τ"_cp, {300.00, 0, 60.00, 114.75, 75.00}, 199.95, 0,
       76.50},
  };
  // The rows are split into two tables by the extra share, which only the full sets (kinds A and
  // C) produce.
  for (const SchemeCase& c : full) check(c, true, 19.80);
  // Code 4 has no set under ΤΣΑΥ and falls to the default case, so its entered amount counts.
  // Bonus code 8 pays nothing because outside the monthly rules only code 10 gets a set.
  const SchemeCase partial[] = {
      {"code 9: amount and kind B", kRegular, 9, 120.00, "", {120.00, 0, 0, 114.75, 0}, 0, 0,
       76.50},
      {"code 7: the amount", kRegular, 7, 120.00, "", {120.00, 0, 0, 0, 0}, 0, 0, 0},
      {"other codes: the amount", kRegular, 4, 120.00, "", {120.00, 0, 0, 0, 0}, 0, 0, 0},
      {"code 15 pays nothing", kRegular, 15, 120.00, "", {0, 0, 0, 0, 0}, 0, 0, 0},
      {"bonus code 8: nothing", kBonus, 8, 120.00, "", {0, 0, 0, 0, 0}, 0, 0, 0},
  };
  for (const SchemeCase& c : partial) check(c, true, 0);
}

// Code 4 would otherwise pay the full set. The first pass has item 11 at 0 with a partial base of
// 1500.00; the second has both at 1500.00 and only the flag stops the scheme.
TEST(PensionFundsTest, NothingWhenItem11IsZeroOrBasicPayOnly) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_deduction_kind(4);
  for (bool quarterly : {false, true}) {
    CalcContext ctx;
    ctx.reference = on(30, 12, 2009);
    ctx.run.quarterly = quarterly;
    PayResult pay = earnings();
    if (!quarterly) pay.items[11] = 0;  // the partial base alone does not count
    // Shares start at 1, so the zeros below show that they are cleared before the early return.
    pay.employer = {1, 1, 1, 1, 1, 0};
    pension_fund_scheme(r, ctx, pay);
    for (int item = 25; item <= 29; ++item) EXPECT_EQ(pay.items[item], 0) << item;
    EXPECT_EQ(pay.employer[kPensionEmployer], 0);
    EXPECT_EQ(pay.employer[kSupplementaryEmployer], 0);
    EXPECT_EQ(pay.employer[kHealthEmployer], 0);
    EXPECT_EQ(pay.employer[kTeadyEmployer], 1);  // not this step's share
  }
}

}  // namespace
}  // namespace payroll
