// A substitute's leave compensation (subpay's list kind " Αποζημίωση Αδείας ", posted in
// register slot 16 "ΑΠΟΖΗΜ. ΑΔΕΙΑΣ"): the month's earnings at the reference date for the
// compensation days, with no fund and no ΙΚΑ (it pays no month of insurance), the tax
// scaled to the days, the amount paid in whole euro and in one instalment. A branch number
// that is not an integer ends the program (ProgramEnd{7}).
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// The compensation of `record` under a month's context (reference 30/M/Y). The days are
/// asked with " Μέρες αποζημίωσης; " and the default of compensation_default_days() from
/// the setting `leave_days_per_30`, which "Ολο το διαστημα" takes without asking; they are
/// the result's days_worked, the mark of the posting.
SubpayResult compute_subpay_leave_compensation(const SubpayRecord& record,
                                               const CalcContext& ctx, Prompts& prompts,
                                               const SubpayRules& rules = {});

}  // namespace payroll
