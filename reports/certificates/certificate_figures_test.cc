#include "reports/certificates/certificate_figures.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "reports/register/register_printouts_testing.h"

namespace payroll {
namespace {

using testing::post;

TEST(CertificateFigures, NothingPaidGivesZeros) {
  const CertificateFigures f = certificate_figures(RegisterRecord(), kCertificateExemptShare);
  for (const CertificateRow* row : {&f.salaries, &f.increase, &f.total}) {
    EXPECT_EQ(row->items, ResultsVector());
    EXPECT_EQ(row->deductions, 0);
    EXPECT_EQ(row->net, 0);
    EXPECT_EQ(row->tax_due, 0);
  }
  EXPECT_EQ(f.exempt_gross, 0);
  EXPECT_EQ(f.exempt_deductions, 0);
}

// January 1000.00 gross, slot 17 100.00 gross with 5.00 health care and 3.00 ΜΤΠΥ; the
// exempt share decides how much of slot 17 is exempt and how much is the year's increase.
TEST(CertificateFigures, SlotSeventeenSplitsIntoExemptAndIncrease) {
  RegisterRecord r;
  post(r, 1, {{14, 1000}, {16, 20}});
  post(r, 17, {{14, 100}, {16, 5}, {17, 3}});
  struct Case {
    double share, exempt_gross, exempt_deductions, increase_gross, increase_deductions, total_gross;
  };
  for (const Case c : {Case{1.0, 100, 8, 0, 0, 1000}, Case{0.2, 20, 1.6, 80, 6.4, 1080}}) {
    SCOPED_TRACE(c.share);
    const CertificateFigures f = certificate_figures(r, c.share);
    EXPECT_DOUBLE_EQ(f.exempt_gross, c.exempt_gross);
    EXPECT_DOUBLE_EQ(f.exempt_deductions, c.exempt_deductions);
    EXPECT_DOUBLE_EQ(f.increase.items[14], c.increase_gross);
    EXPECT_DOUBLE_EQ(f.increase.deductions, c.increase_deductions);
    EXPECT_DOUBLE_EQ(f.total.items[14], c.total_gross);
    // The salaries never depend on the share: the whole of slot 17 is taken out of them.
    EXPECT_DOUBLE_EQ(f.salaries.items[14], 1000);
    EXPECT_DOUBLE_EQ(f.salaries.items[16], 20);
    EXPECT_DOUBLE_EQ(f.salaries.items[17], 0);
    EXPECT_DOUBLE_EQ(f.salaries.net, 980);
  }
}

TEST(CertificateFigures, FundsMergeAndDeductionsAndNetOfTheYear) {
  RegisterRecord r;
  post(r, 1, {{14, 600}, {16, 4}, {17, 10}, {18, 2}, {19, 5}, {20, 1}, {21, 0.5}, {22, 7}});
  post(r, 5, {{14, 400}, {23, 8}, {24, 9}, {25, 3}, {26, 1}, {27, 1}, {28, 1}, {39, 10}, {40, 11}});
  const CertificateFigures f = certificate_figures(r, kCertificateExemptShare);
  EXPECT_DOUBLE_EQ(f.total.items[17], 12);
  EXPECT_DOUBLE_EQ(f.total.items[19], 6.5);
  EXPECT_DOUBLE_EQ(f.total.items[25], 6);
  // 4 + 12 + 6.5 + 7 + 8 + 6 + 9 + 10 + 11
  EXPECT_DOUBLE_EQ(f.salaries.deductions, 73.5);
  EXPECT_DOUBLE_EQ(f.salaries.net, 926.5);
  EXPECT_EQ(f.salaries.items, f.total.items);
}

TEST(CertificateFigures, TaxDueIsTheWithheldTaxGrossedUpFromNinetyEightAndAHalf) {
  RegisterRecord r;
  post(r, 2, {{14, 900}, {15, 78.80}});
  post(r, 17, {{14, 100}, {15, 19.70}});
  const CertificateFigures f = certificate_figures(r, kSummaryExemptShare);
  EXPECT_DOUBLE_EQ(f.total.items[15], 98.50);
  EXPECT_DOUBLE_EQ(f.total.tax_due, 100);
  EXPECT_DOUBLE_EQ(f.increase.tax_due, 20);
  EXPECT_DOUBLE_EQ(f.salaries.tax_due, 80);
  EXPECT_NEAR(f.salaries.items[15], 78.80, 1e-6);  // the stored reals are not exact cents
}

TEST(CertificateFigures, EverySlotCountsANegativeAmountToo) {
  RegisterRecord r;
  r.set_amount(7, 14, 50);  // not marked: the certificate still adds it
  EXPECT_DOUBLE_EQ(certificate_figures(r, 1.0).total.items[14], 50);
  // A difference paid back: 60.00 gross, 6.00 of it tax, less than the year's 50.00.
  post(r, 21, {{14, -60}, {15, -6}});
  const CertificateFigures f = certificate_figures(r, 1.0);
  EXPECT_DOUBLE_EQ(f.salaries.items[14], -10);
  EXPECT_DOUBLE_EQ(f.salaries.net, -10);
  EXPECT_DOUBLE_EQ(f.salaries.items[15], -6);
  EXPECT_DOUBLE_EQ(f.salaries.tax_due, -6.09);  // -6 / 0.985 = -6.0913..., to cents
}

}  // namespace
}  // namespace payroll
