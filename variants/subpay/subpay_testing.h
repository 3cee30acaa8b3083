// Test helpers for subpay's results: every item against a table of the non-zero ones, and
// the identities the payment authority's file needs, checked on any result.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "core/base/numtext.h"
#include "variants/subpay/subpay_result.h"

namespace payroll {

/// Every item equals its entry in `want`, or 0 when it has none.
inline void expect_items(const SubpayResult& pay, const std::map<int, double>& want) {
  for (int item = 0; item < kSubpayItemCount; ++item) {
    const auto it = want.find(item);
    EXPECT_DOUBLE_EQ(pay.items[item], it == want.end() ? 0 : it->second) << "item " << item;
  }
}

/// 15 = 11 + 12 + 13 + 14, 31 = Σ 16..30, 32 = 15 − 31, 36 = 32 − 35, 37 + 38 = 36,
/// 13 = 33, 35 = 33 + 34, 14 = E1 + E2 + E3, 19 = 0 (`union_dues_sent` for SAMONIMOI's
/// differences, which withhold item 19).
inline void expect_identities(const SubpayResult& pay, bool union_dues_sent = false) {
  namespace si = subpay_item;
  const SubpayItems& it = pay.items;
  EXPECT_DOUBLE_EQ(it[si::gross], round_cents(it[si::partial_total] + it[si::performance_bonus] +
                                              it[si::ika_employer_earning] +
                                              it[si::employer_supplement]));
  double deductions = 0;
  for (int item = si::income_tax; item <= si::tpdy; ++item) deductions += it[item];
  EXPECT_DOUBLE_EQ(it[si::deductions_total], round_cents(deductions));
  EXPECT_DOUBLE_EQ(it[si::net], round_cents(it[si::gross] - it[si::deductions_total]));
  EXPECT_DOUBLE_EQ(it[si::to_beneficiary], round_cents(it[si::net] - it[si::ika_total]));
  EXPECT_DOUBLE_EQ(round_cents(it[si::first_instalment] + it[si::second_instalment]),
                   it[si::to_beneficiary]);
  EXPECT_DOUBLE_EQ(it[si::ika_employer_earning], it[si::ika_employer]);
  EXPECT_DOUBLE_EQ(it[si::ika_total], round_cents(it[si::ika_employer] + it[si::ika_employee]));
  EXPECT_DOUBLE_EQ(it[si::employer_supplement],
                   round_cents(pay.employer[0] + pay.employer[1] + pay.employer[2]));
  if (!union_dues_sent) {
    EXPECT_DOUBLE_EQ(it[si::union_dues], 0);
  }
}

}  // namespace payroll
