// A substitute's holiday bonus (run kind 1): the Easter bonus, the Christmas bonus or the
// leave allowance, for the days of service within the bonus's period and for the hours,
// with the bonus run's funds and ΙΚΑ, a flat 10 % tax, the amount paid in whole euro and in
// one instalment. A branch number that is not an integer ends the program (ProgramEnd{7}).
#pragma once

#include "core/calc/bonuses.h"
#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// The bonus `kind` of `record` under a context made by bonus_context(). The days are the
/// days of service within the bonus's period; they are offered as the default of the
/// days-worked question, which "Ολο το διαστημα" takes without asking.
SubpayResult compute_subpay_bonus(const SubpayRecord& record, BonusKind kind,
                                  const CalcContext& ctx, Prompts& prompts,
                                  const SubpayRules& rules = {});

}  // namespace payroll
