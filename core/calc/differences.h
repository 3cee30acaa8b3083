// Pay differences: back pay ("Αναδρομικά") and the yearly increase ("Αύξηση Έτους"). A
// period is cut into pieces at month ends; for each piece the entitled and the received
// computation give the difference, its amount for the piece's days and the share that falls
// on the bonuses, all added into the employee's accumulated vector. Closing the employee
// moves negative amounts and makes the results; a total below zero ends the program with
// ProgramEnd{5}. Pure: the caller runs the two computations.
//
// The dated rules of the bonus share (× 0.7 from 1/1/2010, none from 1/6/2010) are read at
// the piece's pay reference date, the date its two computations ran under.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "core/calc/pay_result.h"
#include "core/records/employee_record.h"

namespace payroll {

/// One piece of a differences period, within one month.
struct DifferencePiece {
  Date start;
  Date end;
  int days = 0;             // inclusive, 30/360
  std::string bonus_codes;  // "1" Easter, "2" Christmas, "3" leave allowance, in year order
};

/// Cuts [start, end] at month ends: a piece ends on the 30th of its month when `end` lies in
/// a later month. A year of 0 is `payroll_year`. An end before the start gives no piece.
std::vector<DifferencePiece> period_pieces(Date start, Date end, int payroll_year);

/// The yearly increase's one piece: from 1 January of `pay_year` to the 30th of the month
/// before `pay_month` (no piece in January: nothing of the year is paid yet). With the
/// command-line word DORO the bonus codes are exactly "1".
std::vector<DifferencePiece> yearly_increase_piece(int pay_month, int pay_year, bool doro);

/// The bonus-share column heading: "ΠΑΣΧΑ", "ΧΡΙΣΤ", "ΑΔΕΙΑ", "ΔΩΡΑ" for more than one
/// code, empty for none (cp737).
std::string bonus_share_heading(std::string_view bonus_codes);

enum class DifferenceKind { back_pay, yearly_increase };

/// What a piece's rules read besides the two computations.
struct DifferenceRules {
  DifferenceKind kind = DifferenceKind::back_pay;
  Date reference;            // the pay reference date of the piece's computations
  bool no_bonus = false;     // `special_cases` holds "Δ": no bonus share
  bool teady_share = true;   // the ΤΕΑΔΥ share of the increase is withheld
};

/// The rules for `record`: "Δ" in `special_cases`; the ΤΕΑΔΥ share only for a ΤΕΑΔΥ
/// member who is no ΤΕΑΧ member, with a deduction kind other than 2, 4, 6, 8, 10, 11,
/// without the start-up option OXITA and the quarterly-earnings option.
DifferenceRules difference_rules(DifferenceKind kind, Date reference,
                                 const EmployeeRecord& record, bool oxita, bool quarterly);

/// The share of an item's `difference` that falls on the bonuses of the piece: the whole
/// difference for Christmas, half of it for Easter and the leave allowance, × 0.7 from
/// 1/1/2010 and none from 1/6/2010. Only the basic salary and the personal difference
/// (items 0 and 3 in both programs) carry a bonus; none with "Δ".
double difference_bonus_share(double difference, int item, const DifferencePiece& piece,
                              const DifferenceRules& rules);

/// Negative amounts cannot be paid as such: each is carried into the item before it (item
/// 12 into item 10, past the sum in item 11); when item 0 is still negative the remainder
/// is carried forward again, ending in the last item. Serves both programs' vectors.
void move_negatives(std::span<double> accumulated);

/// The employee's sums over the pieces: items 0..40 and the employer shares' differences.
struct DifferenceTotals {
  Items accumulated{};
  std::array<double, kEmployerShareCount> employer{};
};

/// What one piece shows in its analysis, per item 0..40.
struct PieceVectors {
  Items entitled{};
  Items received{};
  Items difference{};
  Items amount{};       // difference × days ÷ 30, rounded
  Items bonus_share{};
  std::array<double, kEmployerShareCount> employer{};  // the piece's employer shares
};

/// One piece: the vectors of the analysis, added into `totals`; then the ΤΕΑΔΥ share
/// (item 21) and the flat tax on the differences (item 15: 15 % with item 12 for back pay,
/// 10 % without it for the yearly increase) are set in the accumulated vector.
PieceVectors difference_piece(const PayResult& entitled, const PayResult& received,
                              const DifferencePiece& piece, const DifferenceRules& rules,
                              DifferenceTotals& totals);

/// True when the differences add up to less than nothing: after the moves of closing, item
/// 44 is still below zero, so nothing can be paid. A run that asks the clerk leaves such an
/// employee out before closing him.
bool differences_below_zero(const DifferenceTotals& totals);

/// Closes the employee: negative amounts are moved down the items (item 12 into item 10),
/// then, when item 0 is still negative, up again; items 11 and 14 summed again from the
/// earnings, the unpaid-leave and "α" rules, item 41, the net in one instalment (item 43,
/// item 44 = 0). ProgramEnd{5} when item 44 is left
/// below zero: the differences add up to less than nothing.
PayResult close_differences(const DifferenceTotals& totals, const EmployeeRecord& record);

}  // namespace payroll
