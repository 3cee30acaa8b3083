/*
 * Checks the charge rule on single amounts, then the count and sums over the sample list.
 */
#include "exports/bank_payment.h"

#include <gtest/gtest.h>

#include <sstream>

#include "exports/bank_test_list.h"

namespace payroll {
namespace {

TEST(BankPayment, ChargeIsTakenOnlyWhenBelowTheAmount) {
  struct Case {
    double amount, charge, sent, taken;
  };
  // The cases sit around the boundary: at 0.30 the charge is not taken, at 0.31 it is and one cent
  // is sent. A charge of 0 leaves the amount whole.
  const Case cases[] = {
      {0.20, 0.30, 0.20, 0},     {0.30, 0.30, 0.30, 0},  {0.31, 0.30, 0.01, 0.30},
      {1234.56, 0.30, 1234.26, 0.30}, {100, 0, 100, 0},  {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " charge " << c.charge);
    Transfer t = apply_charge(c.amount, c.charge);
    EXPECT_DOUBLE_EQ(t.sent, c.sent);
    EXPECT_DOUBLE_EQ(t.charge, c.taken);
  }
}

TEST(BankPayment, TotalsCountEveryEmployeeLine) {
  std::istringstream in(testing::sample_bank_list());
  BankList list = read_bank_list(in, "x");
  BankTotals totals = bank_totals(list, 0.30);
  EXPECT_EQ(totals.employees, 3);
  EXPECT_DOUBLE_EQ(totals.sent, 1234.76);  // 1234.26 + 0.20 + 0.30
  // Only the first of the three employees is paid more than the charge, so it is taken once.
  EXPECT_DOUBLE_EQ(totals.charges, 0.30);
  EXPECT_EQ(bank_totals(BankList{}, 0.30).employees, 0);
}

}  // namespace
}  // namespace payroll
