// The substitute staff's social insurance with ΙΚΑ: the employee's and the employer's
// shares by the record's insurance package, and the items they fill (13, 33, 34, 35 of
// subpay's results vector). Pure; nothing here fails: a package code not in the table is
// insured as package 101.
#pragma once

#include <span>

#include "core/base/date.h"
#include "core/calc/calc_context.h"

namespace payroll {

/// The bases the package rates apply to. `second` (B2) is read by packages 50106 and
/// 50107 only, which split the contribution over both.
struct InsuranceBases {
  double base = 0;    // B
  double second = 0;  // B2
};

struct IkaShares {
  double employee = 0;  // item 34
  double employer = 0;  // item 33
};

/// Steps 1 and 2: the shares of `package` on the bases, each rounded to cents, and from
/// 1/8/2011 each raised by 0.5 % of B (the raise rounded). `contribution_reduction` gives
/// packages 101, 103 and 105 their reduced employee rate. `base_rates_only` makes
/// packages 50106 and 50107 charge their bonus-run rates on B alone.
IkaShares ika_shares(int package, bool contribution_reduction, InsuranceBases bases,
                     bool base_rates_only, Date reference);

/// Steps 3 and 4 into subpay's `items`: items 33 and 34 the shares when `ika_insured`
/// (else 0), item 35 their sum, item 13 the employer's share among the earnings. The leave
/// compensation, the run that pays nothing of the month, never charges them.
void ika_items(bool ika_insured, IkaShares shares, std::span<double> items);

}  // namespace payroll
