#include "reports/tax/tax_yearly_figures.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"

namespace payroll {
namespace {

TEST(TaxFigures, PermpayTakesTheSalariesRow) {
  RegisterRecord r;
  r.set_slot_mark(1, 1);
  r.set_amount(1, 14, 1000.00);
  r.set_amount(1, 15, 98.50);
  r.set_amount(1, 23, 60.00);
  r.set_amount(17, 14, 100.00);  // the exempt increase is left out
  const TaxFigures f = tax_figures(r, Program::permpay);
  EXPECT_DOUBLE_EQ(f.gross, 1000.00);
  EXPECT_DOUBLE_EQ(f.deductions, 60.00);
  EXPECT_DOUBLE_EQ(f.net, 940.00);
  EXPECT_DOUBLE_EQ(f.tax_withheld, 98.50);
  EXPECT_DOUBLE_EQ(f.tax_due, 100.00);
}

RegisterRecord substitute_month() {
  RegisterRecord r(kSubpayItemCount);
  r.set_slot_mark(1, 22);  // 22 days of service
  const std::pair<int, double> month[] = {
      {15, 1000.00}, {16, 99.00}, {17, 10.00}, {18, 5.00}, {19, 7.00},  {20, 1.00},
      {21, 1.00},    {22, 1.00},  {23, 1.00},  {24, 1.00}, {25, 1.00},  {26, 2.00},
      {27, 3.00},    {28, 20.00}, {29, 30.00}, {30, 4.00}, {13, 90.00}, {33, 90.00},
      {34, 50.00},   {35, 140.00}};
  for (const auto& [item, amount] : month) r.set_amount(1, item, amount);
  r.set_amount(2, 15, 500.00);  // not written: left out
  return r;
}

TEST(TaxFigures, SubpaySumsTheWrittenSlots) {
  const TaxFigures f = tax_figures(substitute_month(), Program::subpay);
  EXPECT_DOUBLE_EQ(f.gross, 1000.00);
  // 10 + 5 + 6 x 1 + 2 + 3 + 4 + the ΙΚΑ total 140 (employer 90, which the gross holds as
  // item 13, and insured 50); union dues (19) and loans (28, 29) are not counted.
  EXPECT_DOUBLE_EQ(f.deductions, 170.00);
  EXPECT_DOUBLE_EQ(f.net, 830.00);
  EXPECT_DOUBLE_EQ(f.tax_withheld, 99.00);
  EXPECT_DOUBLE_EQ(f.tax_due, 101.00);  // 99 / 0.985 = 100.51, to whole euro
}

// Amounts paid back add in with their sign: the figures can fall below 0.
TEST(TaxFigures, NegativeAmountsAddInLikeAnyOther) {
  RegisterRecord permanent;
  permanent.set_amount(9, 14, -40.00);  // not written, summed all the same
  permanent.set_amount(9, 16, -1.00);
  const TaxFigures p = tax_figures(permanent, Program::permpay);
  EXPECT_DOUBLE_EQ(p.gross, -40.00);
  EXPECT_DOUBLE_EQ(p.deductions, -1.00);
  EXPECT_DOUBLE_EQ(p.net, -39.00);
  RegisterRecord substitute = substitute_month();
  substitute.set_amount(1, 27, -3.00);   // written: -3.00 in place of 3.00: 6.00 off the 170.00
  substitute.set_amount(2, 15, -500.00);  // not written: left out
  EXPECT_DOUBLE_EQ(tax_figures(substitute, Program::subpay).deductions, 164.00);
}

}  // namespace
}  // namespace payroll
