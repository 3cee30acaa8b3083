/*
 * Turns pairs of computed results, entitled and received, into amounts owed.
 * subpay_difference_piece is called once for each piece and adds to the caller's running totals;
 * close_subpay_differences then makes one balanced result of them. Negative items are moved before
 * the sums are rebuilt, and a second instalment still below zero ends the program, which
 * subpay_differences_below_zero lets a caller find out beforehand.
 */
#include "variants/subpay/subpay_differences.h"

#include <string>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/numtext.h"
#include "variants/subpay/subpay_pay_steps.h"

namespace payroll {
namespace {

namespace si = subpay_item;

// Leaves out the two totals 31 and 32 and the payout items from 36 on; the closing step makes
// these again from the summed items.
bool differenced(int item) {
  return item != si::deductions_total && item != si::net && item < si::to_beneficiary;
}

// Works on the accumulated items, not on one piece. With a partial total of 1000, dues of 50 and a
// performance bonus of 100, back pay is taxed 157.50 and the other kinds 95.00.
double flat_tax(const SubpayItems& a, DifferenceKind kind) {
  if (kind == DifferenceKind::back_pay)
    return round_cents((a[si::partial_total] - a[si::union_dues] + a[si::performance_bonus]) *
                       0.15);
  return round_cents((a[si::partial_total] - a[si::union_dues]) * 0.10);
}

}  // namespace

DifferenceRules subpay_difference_rules(DifferenceKind kind, Date reference,
                                        const SubpayRecord& record, bool same_year,
                                        bool quarterly) {
  DifferenceRules rules{kind, reference, false, false};
  rules.no_bonus = record.special_cases().find("Δ"_cp) != std::string::npos;
  const int k = record.deduction_kind();
  const bool kind_without_share = k == 2 || k == 4 || k == 6 || k == 8 || k == 10 || k == 11;
  rules.teady_share = same_year && !record.teach_member() && !kind_without_share && !quarterly;
  return rules;
}

SubpayPieceVectors subpay_difference_piece(const SubpayResult& entitled,
                                           const SubpayResult& received,
                                           const DifferencePiece& piece,
                                           const DifferenceRules& rules,
                                           SubpayDifferenceTotals& totals) {
  SubpayPieceVectors v;
  v.entitled = entitled.items;
  v.received = received.items;
  for (int i = 0; i < kSubpayItemCount; ++i) {
    if (!differenced(i)) continue;
    v.difference[i] = entitled.items[i] - received.items[i];
    // The difference is that of a full month, paid by thirtieths: 100.00 over 12 days gives 40.00.
    v.amount[i] = round_cents(v.difference[i] * piece.days / 30);
    v.bonus_share[i] = difference_bonus_share(v.difference[i], i, piece, rules);
    totals.accumulated[i] += v.amount[i] + v.bonus_share[i];
  }
  for (int k = 0; k < subpay_employer::count; ++k) {
    v.employer[k] = round_cents((entitled.employer[k] - received.employer[k]) * piece.days / 30);
    totals.employer[k] += v.employer[k];
  }
  // Item 19 is set, not summed: half of one month's difference of the basic salary.
  const double half = round_cents(v.difference[si::basic_salary] / 2);
  // Overwrites what the loop added to item 19, so the latest piece decides it: a basic salary
  // difference of 30.00 gives 15.00, a negative one 0.
  totals.accumulated[si::union_dues] = rules.teady_share && half > 0 ? half : 0;
  // Must follow the line above, because the dues lower the taxed amount. Being worked from the
  // running totals, it replaces the tax summed by the loop.
  totals.accumulated[si::income_tax] = flat_tax(totals.accumulated, rules.kind);
  return v;
}

bool subpay_differences_below_zero(const SubpayDifferenceTotals& totals) {
  // Works on a copy, so asking leaves the totals as they were for the closing step.
  SubpayItems moved = totals.accumulated;
  move_negatives(moved);
  return moved[si::second_instalment] < 0;
}

SubpayResult close_subpay_differences(const SubpayDifferenceTotals& totals,
                                      const SubpayRecord& record) {
  SubpayResult pay;
  SubpayItems& it = pay.items;
  it = totals.accumulated;
  pay.employer = totals.employer;
  move_negatives(it);
  if (it[si::second_instalment] < 0) throw ProgramEnd{5};  // as subpay_differences_below_zero
  // The sums are made again from the moved items so that the file's totals balance.
  double partial = 0;
  for (int i = si::basic_salary; i <= si::extracurricular; ++i) partial += it[i];
  it[si::partial_total] = round_cents(partial);
  it[si::ika_employer_earning] = it[si::ika_employer];
  it[si::ika_total] = round_cents(it[si::ika_employer] + it[si::ika_employee]);
  // The order matters: the gross needs the partial total and employer items set above, and the
  // instalments divide what subpay_totals has worked out.
  employer_items_and_gross(record, pay);
  unpaid_leave_and_alpha(record, pay);
  subpay_totals(it);
  instalments(true, it);
  return pay;
}

}  // namespace payroll
