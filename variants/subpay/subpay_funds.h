// The funds of one substitute besides ΙΚΑ, on the bases of the run, by run kind: ΜΤΠΥ
// (item 17), ΤΕΑΧ (item 18), the ΤΣΜΕΔΕ scheme (items 20, 21, 23, 24, 25 and E1–E3), the
// ΤΕΑΔΥ employee part of TEADY (item 22), the provident fund's member share of EIDIKA
// (added to item 23) and ΤΠΔΥ (item 30); union dues (item 19) are 0. These are permpay's
// rules with subpay's item numbers, except that no fund but ΤΣΜΕΔΕ keeps an employer
// share: the payment authority's file has an employer line for ΙΚΑ and ΤΣΜΕΔΕ alone.
// The leave compensation pays no fund and does not call this. Nothing here fails.
#pragma once

#include "core/calc/calc_context.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// The record has no ΜΤΠΥ membership: 1 % of item 11, in every run but the bonus.
double subpay_mtpy(const SubpayItems& items, const CalcContext& ctx);

/// The ΤΕΑΧ employee part for a member (G1 5 % of the basic base up to the cap, code 2 3 %
/// of the partial base), in every run but overtime; 0 with "Τρίμηνες Αποδοχές".
double subpay_teach(const SubpayRecord& r, const CalcContext& ctx, const Bases& bases);

/// TEADY: the ΤΕΑΔΥ employee part of the deduction kind and run kind, 0 for ΤΕΑΧ members
/// and with "Τρίμηνες Αποδοχές".
double subpay_teady(const SubpayRecord& r, const CalcContext& ctx, const Bases& bases);

/// EIDIKA: the provident fund's member share in the regular month and the bonus, G1 the
/// smaller of 4 % of the basic base and the welfare cap, code 2 4 % of the partial base.
double provident_member_share(const SubpayRecord& r, const CalcContext& ctx, const Bases& bases);

/// ΤΠΔΥ: 1 % of items 11 + 12 from 1/1/2011; 0 with "Τρίμηνες Αποδοχές".
double subpay_tpdy(const SubpayItems& items, const CalcContext& ctx);

/// Every fund of the run into its item (and E1–E3), in the order above.
void fund_contributions(const SubpayRecord& r, const CalcContext& ctx, const SubpayRules& rules,
                        SubpayResult& pay);

}  // namespace payroll
