/*
 * Follows one made-up register through the certificate with different exempt shares and different
 * tax on the increase, then tests the edges: an empty register, rounding, unmarked slots and a
 * negative amount. Most tests share month_and_increase, which puts a month's pay in slot 1 and the
 * increase in slot 17. Its amounts are small and mostly distinct, so a deduction that is missed or
 * counted twice changes the expected sum.
 */
#include "exports/tax_yearly_figures.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"

namespace payroll {
namespace {

// One month of pay with every deduction the certificate counts, and a loan it does not.
RegisterRecord month_and_increase(double increase_tax) {
  RegisterRecord r;
  r.set_slot_mark(1, 1);
  // Pairs of item and amount. Item 30 is the loan: its 50.00 must not appear in the deductions,
  // which come to 152.00.
  const std::pair<int, double> month[] = {
      {14, 1000.00}, {15, 98.50}, {16, 25.00}, {17, 10.00}, {18, 5.00}, {19, 4.00},
      {20, 2.00},    {21, 1.00},  {22, 3.00},  {23, 60.00}, {24, 7.00}, {25, 8.00},
      {26, 1.50},    {27, 0.50},  {28, 2.00},  {30, 50.00}, {39, 11.00}, {40, 12.00}};
  for (const auto& [item, amount] : month) r.set_amount(1, item, amount);
  r.set_slot_mark(kIncreaseSlot, 1);
  r.set_amount(kIncreaseSlot, 14, 100.00);
  // The tax is a parameter so that the tests can have an increase with or without its own share of
  // the tax due.
  r.set_amount(kIncreaseSlot, 15, increase_tax);
  r.set_amount(kIncreaseSlot, 16, 2.00);
  r.set_amount(kIncreaseSlot, 17, 1.00);
  return r;
}

TEST(YearlyCertificate, EmptyRegisterGivesZeros) {
  const YearlyCertificate c = yearly_certificate(RegisterRecord(), 1.0);
  EXPECT_EQ(c.salaries.items[14], 0);
  EXPECT_EQ(c.salaries.deductions, 0);
  EXPECT_EQ(c.salaries.net, 0);
  EXPECT_EQ(c.salaries.tax_due, 0);
  EXPECT_EQ(c.exempt_gross, 0);
  EXPECT_EQ(c.exempt_deductions, 0);
}

TEST(YearlyCertificate, WholeIncreaseIsExempt) {
  const YearlyCertificate c = yearly_certificate(month_and_increase(0), 1.0);
  // Salaries: 1100 - 100 exempt; D = 25 + (10+5) + (4+2+1) + 3 + 60 + (8+1.5+0.5+2) + 7 + 11 + 12.
  EXPECT_DOUBLE_EQ(c.salaries.items[14], 1000.00);
  EXPECT_DOUBLE_EQ(c.salaries.deductions, 152.00);
  // 1000.00 - 152.00.
  EXPECT_DOUBLE_EQ(c.salaries.net, 848.00);
  EXPECT_DOUBLE_EQ(c.salaries.tax_withheld(), 98.50);
  EXPECT_DOUBLE_EQ(c.salaries.tax_due, 100.00);
  // With share 1.0 the whole 100.00 is exempt and nothing is left for the increase row.
  EXPECT_EQ(c.increase.items[14], 0);
  EXPECT_EQ(c.increase.deductions, 0);
  EXPECT_DOUBLE_EQ(c.exempt_gross, 100.00);
  EXPECT_DOUBLE_EQ(c.exempt_deductions, 3.00);
}

TEST(YearlyCertificate, PartExemptIncreaseLeavesSalariesAlone) {
  const YearlyCertificate c = yearly_certificate(month_and_increase(0), 0.2);
  EXPECT_DOUBLE_EQ(c.salaries.items[14], 1000.00);
  // Same figures as with share 1.0: the exempt share moves money between the exempt amounts and
  // the increase row only.
  EXPECT_DOUBLE_EQ(c.salaries.deductions, 152.00);
  // Increase: 100 - 20, deductions (2 - 0.40) + (1 - 0.20).
  EXPECT_DOUBLE_EQ(c.increase.items[14], 80.00);
  EXPECT_DOUBLE_EQ(c.increase.deductions, 2.40);
  EXPECT_DOUBLE_EQ(c.increase.net, 77.60);
  // Total: 1100 - 20; D = 152 + 1.60 + 0.80 + 0.80 ... as the rows add up.
  EXPECT_DOUBLE_EQ(c.total.items[14], 1080.00);
  // 152.00 of the salaries plus 2.40 of the increase; the net below is 1080.00 - 154.40.
  EXPECT_DOUBLE_EQ(c.total.deductions, 154.40);
  EXPECT_DOUBLE_EQ(c.total.net, 925.60);
  EXPECT_DOUBLE_EQ(c.exempt_gross, 20.00);
  // 0.40 of item 16 and 0.20 of item 17.
  EXPECT_DOUBLE_EQ(c.exempt_deductions, 0.60);
}

TEST(YearlyCertificate, TaxOfTheIncreaseIsSplitOff) {
  // 118.20 withheld in all: 120.00 due; the increase's 19.70 is due 20.00.
  const YearlyCertificate c = yearly_certificate(month_and_increase(19.70), 1.0);
  EXPECT_DOUBLE_EQ(c.total.tax_withheld(), 118.20);
  // 118.20 * 100 / 98.5 = 120.00, and the salaries' 100.00 further down is this less the
  // increase's 20.00.
  EXPECT_DOUBLE_EQ(c.total.tax_due, 120.00);
  EXPECT_DOUBLE_EQ(c.increase.tax_withheld(), 19.70);
  EXPECT_DOUBLE_EQ(c.increase.tax_due, 20.00);
  EXPECT_DOUBLE_EQ(c.salaries.tax_withheld(), 98.50);
  EXPECT_DOUBLE_EQ(c.salaries.tax_due, 100.00);
}

TEST(YearlyCertificate, TotalsAreRoundedOnceOverAllSlotsWrittenOrNot) {
  RegisterRecord r;
  r.set_amount(3, 14, 100.004);  // slot 3 not marked: summed all the same
  r.set_amount(24, 14, 100.004);
  // The sum is 200.008, which rounds to 200.01; rounding each slot first would give 200.00.
  EXPECT_DOUBLE_EQ(yearly_certificate(r, 1.0).salaries.items[14], 200.01);
}

TEST(YearlyCertificate, NegativeAmountEndsTheProgram) {
  RegisterRecord r;
  // Item 5 enters neither the gross nor the deductions, and slot 22 has no mark, yet one cent
  // below 0 is enough to refuse the record.
  r.set_amount(22, 5, -0.01);
  try {
    yearly_certificate(r, 1.0);
    // Reached only if nothing was thrown; without it the test would pass in silence.
    FAIL() << "no ProgramEnd";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.exit_code, 5);
  }
}

}  // namespace
}  // namespace payroll
