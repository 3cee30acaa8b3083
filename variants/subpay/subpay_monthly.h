// The monthly computation of one substitute employee (subpay's regular month), in the
// order of permpay's: earnings and the days of service, proration, ΤΕΑΧ, the pension-fund
// scheme, ΙΚΑ by package, the employer items and the gross, strike deduction, income tax,
// amounts copied from the record, unpaid leave, totals, net to a multiple of 2.00 and the
// half-month instalments. A branch number that is not an integer ends the program
// (ProgramEnd{7}); nothing else fails.
//
// Choices of this office where the rules leave them open:
//  * The earnings are permpay's rules on subpay's fields; the hazard allowance (item 6)
//    takes the cut factor for both staff kinds, like the other hand-entered allowances.
//  * Days paid are the days of service in the month (service_days), never asked. With
//    `working_hours` between 0 and the full timetable of 24 weekly hours the earnings are
//    paid in proportion to the hours as well (one proration: days ÷ 30 × hours ÷ 24);
//    0 hours or a full timetable pays the whole.
//  * ΙΚΑ base B is the prorated earnings, items 11 + 12; B2 equals B. The bonus-run rates
//    of packages 50106/50107 apply in the bonus run and with "Τρίμηνες Αποδοχές".
//  * ΤΕΑΧ (item 18) for `teach_member` as in permpay (G1: 5 % of the basic pay up to the
//    cap; code 2: 3 % employee and 3 % employer of the partial base); ΤΣΜΕΔΕ or ΤΣΑΥ items
//    20, 21, 23, 24, 25 by `deduction_kind` and `pension_fund_amount` as in permpay. The
//    employer shares of both make item 14. ΜΤΠΥ, union dues, ΟΑΕΔ and ΤΠΔΥ (17, 19, 22,
//    30) have no rate for substitute staff and stay 0.
//  * Item 15 = 11 + 12 + 13 + 14; item 31 = items 16..30 + 35 (the employer's ΙΚΑ share is
//    in the gross, so the whole ΙΚΑ is withheld); item 32 = 15 − 31, brought to 2.00 through
//    item 16; item 36, paid to the employee, = item 32; items 37/38 its two halves.
//  * Unpaid leave: the month is withheld again in item 26 and no employer share or ΙΚΑ is
//    carried. The marker "α" (permpay's ΤΕΑΔΥ rule) has no counterpart here.
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/results.h"
#include "variants/subpay/ika_insurance.h"
#include "variants/subpay/subpay_items.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// Full weekly timetable: `working_hours` below it pays in proportion.
inline constexpr double kFullTimetableHours = 24;

struct SubpayResult {
  SubpayItems items{};
  Bases bases;               // basic (item 0) and partial (item 11) read by ΤΕΑΧ and ΤΣΜΕΔΕ
  InsuranceBases insurance;  // B and B2 of the ΙΚΑ shares
  Branch branch;
  double days_worked = 0;    // days of service in the month
  double hours_factor = 1;   // working_hours ÷ 24, or 1

  /// The items as subpay's 39-item results vector.
  ResultsVector results_vector() const;
};

/// Days of the month `month`/`year` (1st to 30th) within appointment .. release, on the
/// 30/360 calendar; 0 when they do not meet. A date never entered (year 0) leaves that
/// side of the period open.
int service_days(Date appointment, Date release, int month, int year);

/// The share of a full timetable that `working_hours` pays (1 for 0 or 24 hours and more).
double hours_factor(double working_hours);

/// The regular month of `record` under `ctx` (its reference date names the month); the
/// strike days and allowance days are asked through `prompts`.
SubpayResult compute_subpay_month(const SubpayRecord& record, const CalcContext& ctx,
                                  Prompts& prompts);

}  // namespace payroll
