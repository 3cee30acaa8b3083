// The regular month of one substitute (run kind 0; the strike list's run kind 4 too), in
// this order: earnings at the reference date, the days of service and the hours, item 11
// and the bases, the funds and then ΙΚΑ, the employer items and the gross, the strike
// deduction, the income tax scaled to the days, the amounts copied from the record, unpaid
// leave and "α", the totals, the amount paid brought to 2.00 through the tax and its two
// half-month instalments. A branch number that is not an integer ends the program
// (ProgramEnd{7}); nothing else fails.
//
// The items add up as the payment authority's file needs them: 15 = 11 + 12 + 13 + 14,
// 31 = Σ 16..30 (no ΙΚΑ item), 32 = 15 − 31, 36 = 32 − 35, 37 + 38 = 36, and 19 = 0.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// The month of `record` under `ctx` (its reference date names the month). The days of
/// service are never asked; the strike days (with "Εγιναν Απεργίες") and the allowance days
/// of a "κ" employee are, through `prompts`.
SubpayResult compute_subpay_month(const SubpayRecord& record, const CalcContext& ctx,
                                  Prompts& prompts, const SubpayRules& rules = {});

}  // namespace payroll
