// subpay's pay differences (back pay and the yearly increase) on permpay's pieces: each
// piece runs the regular month with the entitled and with the received data, and every
// item is differenced (the ΙΚΑ items like any other) into the employee's accumulated
// vector, with the bonus share of items 0 and 3, SAMONIMOI's half month of the basic-salary
// difference in item 19 and the flat tax in item 16. Closing the employee moves the
// negative amounts and makes the results; a total below zero ends the program with
// ProgramEnd{5}. Pure: the caller runs the two computations.
#pragma once

#include "core/calc/differences.h"
#include "variants/subpay/subpay_record.h"
#include "variants/subpay/subpay_result.h"

namespace payroll {

/// The part of `piece` that the substitute served: its days and dates clipped to the record's
/// appointment and release (a date not set leaves its side open). A piece outside the service
/// keeps its dates and has 0 days. Each piece's month is then computed whole, so that a part
/// month of service is cut once, by these days, and not again by the month's own days.
DifferencePiece served_piece(const DifferencePiece& piece, const SubpayRecord& record);

/// `record` with its dates of service cleared: the whole month that a piece prorates.
SubpayRecord whole_month_record(SubpayRecord record);

/// The rules for `record`: "Δ" in `special_cases`; the half month into item 19 only with
/// SAMONIMOI (`same_year`), for no ΤΕΑΧ member, a deduction kind other than 2, 4, 6, 8, 10,
/// 11 and without "Τρίμηνες Αποδοχές".
DifferenceRules subpay_difference_rules(DifferenceKind kind, Date reference,
                                        const SubpayRecord& record, bool same_year,
                                        bool quarterly);

/// The employee's sums over the pieces: the items and E1–E3.
struct SubpayDifferenceTotals {
  SubpayItems accumulated{};
  SubpayEmployerShares employer{};
};

/// What one piece shows in its analysis, per item.
struct SubpayPieceVectors {
  SubpayItems entitled{};
  SubpayItems received{};
  SubpayItems difference{};
  SubpayItems amount{};  // difference × days ÷ 30, rounded
  SubpayItems bonus_share{};
  SubpayEmployerShares employer{};  // the piece's E1–E3: their difference for its days
};

/// One piece into `totals`; then item 19 (SAMONIMOI) and item 16 (15 % of items 11 − 19
/// + 12 for back pay, 10 % of items 11 − 19 for the yearly increase) are set in the
/// accumulated vector. The totals 31, 32 and 36 to 38 are not differenced.
SubpayPieceVectors subpay_difference_piece(const SubpayResult& entitled,
                                           const SubpayResult& received,
                                           const DifferencePiece& piece,
                                           const DifferenceRules& rules,
                                           SubpayDifferenceTotals& totals);

/// True when the differences add up to less than nothing: after the moves of closing, item
/// 38 is still below zero, so nothing can be paid. A run that asks the clerk leaves such a
/// substitute out before closing him.
bool subpay_differences_below_zero(const SubpayDifferenceTotals& totals);

/// Closes the employee: negative amounts moved (move_negatives), items 11, 13 (= 33), 14
/// (= E1 + E2 + E3), 15 and 35 summed again, unpaid leave and "α", the totals and the amount
/// paid in one instalment. ProgramEnd{5} when item 38 is left below zero.
SubpayResult close_subpay_differences(const SubpayDifferenceTotals& totals,
                                      const SubpayRecord& record);

}  // namespace payroll
