// The steps subpay's runs share, in the order they apply them: the earnings and their
// proration by days and hours, the funds (subpay_funds.h), ΙΚΑ on the base B, the employer
// items and the gross, unpaid leave and "α", the totals, the net rounding of the amount paid
// and the instalments. Each writes the items it names into a SubpayResult; nothing fails
// except parse_branch inside subpay_earnings (ProgramEnd{7}).
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "variants/subpay/service_days.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// The record's weekly hours against the full timetable of the staff kind.
Timetable timetable(const SubpayRecord& r, const CalcContext& ctx, const SubpayRules& rules);

/// Items 0 to 10 and 12 of the month at the reference date, before any scaling, with the
/// allowance days of a "κ" employee (asked) and "Τρίμηνες Αποδοχές"; sets pay.branch.
void subpay_earnings(const SubpayRecord& r, const CalcContext& ctx, Prompts& prompts,
                     SubpayResult& pay);

/// Each earning × days ÷ divisor, then × the hours, rounded once; item 11 = Σ 0..10; the
/// bases: basic = item 0, partial = item 11, B = B2 = items 11 + 12.
void prorate_service(double days, int divisor, const Timetable& hours, SubpayResult& pay);

/// Items 33, 34, 35 and 13 on B (and B2): the package's shares when `ika_insured`. The bonus
/// run and "Τρίμηνες Αποδοχές" charge packages 50106/50107 on B alone.
void ika_contributions(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay);

/// Item 14 = E1 + E2 + E3 (0 on unpaid leave); item 15 = items 11 + 12 + 13 + 14.
void employer_items_and_gross(const SubpayRecord& r, SubpayResult& pay);

/// C = Σ 17..24, the contributions the strike deduction and the overtime tax leave out.
double fund_deductions(const SubpayItems& items);

/// Unpaid leave: no deduction, ΙΚΑ or employer share, the month withheld again in item 26.
/// Then "α": no deduction, the employer shares stay in the items the file takes them off
/// again (20, 25, 24), item 26 the pay without them, so nothing is paid.
void unpaid_leave_and_alpha(const SubpayRecord& r, SubpayResult& pay);

/// Item 31 = Σ 16..30, item 32 = 15 − 31, item 36 (paid) = 32 − 35.
void subpay_totals(SubpayItems& items);

/// Brings item 36 to a multiple of `unit` through item 16; items 31, 32, 36 follow.
void round_paid(double unit, SubpayItems& items);

/// Items 37 and 38: half of item 36 rounded and the rest, or (`one_instalment`) all of it
/// and 0.
void instalments(bool one_instalment, SubpayItems& items);

}  // namespace payroll
