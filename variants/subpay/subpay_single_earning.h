// The two runs whose whole earnings are item 11: overtime (run kind 2, the hours in item
// 0, the hourly rate in item 1, the overtime pay in item 2) and the local-authority list
// (run kind 3, its fixed amount for the days worked in item 2). Both insure item 11 with
// ΙΚΑ, pay the funds of their run kind and the whole amount at once; overtime is taxed at
// the flat rate on X = item 15 − D, the local-authority list not at all. A branch number
// that is not an integer ends the program (ProgramEnd{7}); nothing else fails.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/overtime.h"
#include "core/calc/prompts.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// `ctx` is the month's context; the run kind is set to 2 here and no strike is asked. The
/// rate is permpay's (FRONT, ORA, the built-in rate by category on the period's last day).
SubpayResult compute_subpay_overtime(const SubpayRecord& record, CalcContext ctx, double hours,
                                     const OvertimeRate& rate, Prompts& prompts,
                                     const SubpayRules& rules = {});

/// `ctx` is a month's context; the run kind is set to 3 here. `start_amount` is paid for the
/// days worked (asked unless "Ολο το διαστημα") of the period days.
SubpayResult compute_subpay_local_authority(const SubpayRecord& record, CalcContext ctx,
                                            double start_amount, Prompts& prompts,
                                            const SubpayRules& rules = {});

}  // namespace payroll
