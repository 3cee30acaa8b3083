/*
 * Turns what was due and what was paid into a single payment of the differences. A period is first
 * cut into pieces, by month or as one stretch for a yearly increase; difference_piece then adds
 * each piece to the shared DifferenceTotals, and close_differences builds the final PayResult from
 * them. Rules are fixed beforehand by difference_rules. Negative amounts are set off against other
 * items only at the close, so the totals may hold negatives until then.
 */
#include "core/calc/differences.h"

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/failure.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/dated_rules.h"
#include "core/calc/deductions.h"
#include "core/calc/net.h"

namespace payroll {

namespace {

// Counts months across years: 1/2011 is 24133 and 12/2010 is 24132, so January comes later. The
// day plays no part.
bool later_month(Date a, Date b) { return a.year * 12 + a.month > b.year * 12 + b.month; }

// Item 21 is set, not summed: half of one month's difference of the basic salary.
double teady_share(const PieceVectors& v, const DifferenceRules& rules) {
  const double half = round_cents(v.difference[item::basic_salary] / 2);
  return rules.teady_share && half > 0 ? half : 0;
}

// With items 11, 12 and 21 at 1000, 100 and 20, back pay is taxed 1080 x 0.15 = 162.00, the other
// kinds 980 x 0.10 = 98.00.
double flat_tax(const Items& a, DifferenceKind kind) {
  if (kind == DifferenceKind::back_pay)
    return round_cents(
        (a[item::partial_total] - a[item::teady_purchase] + a[item::performance_bonus]) * 0.15);
  return round_cents((a[item::partial_total] - a[item::teady_purchase]) * 0.10);
}

}  // namespace

double difference_bonus_share(double difference, int item, const DifferencePiece& piece,
                               const DifferenceRules& rules) {
  if ((item != item::basic_salary && item != item::personal_difference) || rules.no_bonus) return 0;
  double share = 0;
  // Code 2 gives the full monthly difference, any other code half. For 100.00 and codes 1 and 2
  // the share is 150.00, or 105.00 after the cut to 70 %.
  for (const char code : piece.bonus_codes)
    share += code == '2' ? difference : round_cents(difference / 2);
  if (holds_from(on(1, 1, 2010), rules.reference)) share = round_cents(share * 0.7);
  // Has to come after the 70 % step, since both rules hold by then. The reference date decides,
  // not the dates of the piece.
  if (holds_from(on(1, 6, 2010), rules.reference)) share = 0;
  return share;
}

void move_negatives(std::span<double> a) {
  const int last = static_cast<int>(a.size()) - 1;
  // Walks backwards, pushing each negative into the item before it: 50, -30, 10 becomes 20, 0, 10.
  // The performance bonus skips the partial total, which is a sum and not an amount of its own.
  for (int i = last; i >= 1; --i) {
    if (a[i] >= 0) continue;
    a[i == item::performance_bonus ? item::extracurricular : i - 1] += a[i];
    a[i] = 0;
  }
  // What is still negative has gathered in the first item and is now pushed forwards: -30, 10, 50
  // becomes 0, 0, 30. A shortfall larger than everything after it ends in the last element, which
  // may stay negative.
  if (a[item::basic_salary] >= 0) return;
  for (int i = 0; i < last; ++i) {
    if (a[i] >= 0) continue;
    a[i + 1] += a[i];
    a[i] = 0;
  }
}

std::vector<DifferencePiece> period_pieces(Date start, Date end, int payroll_year) {
  start = with_payroll_year(start, payroll_year);
  end = with_payroll_year(end, payroll_year);
  std::vector<DifferencePiece> pieces;
  // Both ends count, so 15/3 to 10/5 gives pieces of 16, 30 and 10 days. An end before the start
  // gives no piece.
  while (days(end, start) >= 1) {
    const Date piece_end = later_month(end, start) ? Date{30, start.month, start.year} : end;
    pieces.push_back({start, piece_end, days(piece_end, start), bonus_codes(start, piece_end)});
    start = next_day(piece_end);
  }
  return pieces;
}

std::vector<DifferencePiece> yearly_increase_piece(int pay_month, int pay_year, bool doro) {
  std::vector<DifferencePiece> pieces;
  // January has no earlier month in its year to make up for.
  if (pay_month <= 1) return pieces;
  const Date start = on(1, 1, pay_year);
  // Day 30 exists in every month of the 30/360 calendar, February included. Pay month 4 gives a
  // single piece from 1/1 to 30/3.
  const Date end = on(30, pay_month - 1, pay_year);
  pieces.push_back({start, end, days(end, start), doro ? "1" : bonus_codes(start, end)});
  return pieces;
}

std::string bonus_share_heading(std::string_view codes) {
  if (codes.empty()) return "";
  if (codes.size() > 1) return std::string("ΔΩΡΑ"_cp);
  if (codes == "1") return std::string("ΠΑΣΧΑ"_cp);
  if (codes == "2") return std::string("ΧΡΙΣΤ"_cp);
  return std::string("ΑΔΕΙΑ"_cp);
}

DifferenceRules difference_rules(DifferenceKind kind, Date reference,
                                 const EmployeeRecord& record, bool oxita, bool quarterly) {
  DifferenceRules rules{kind, reference, false, true};
  rules.no_bonus = contains(record.special_cases_view(), "Δ"_cp);
  const int k = record.deduction_kind();
  const bool kind_without_teady = k == 2 || k == 4 || k == 6 || k == 8 || k == 10 || k == 11;
  rules.teady_share = !record.teach_member() && record.teady_member() && !kind_without_teady &&
                      !oxita && !quarterly;
  return rules;
}

PieceVectors difference_piece(const PayResult& entitled, const PayResult& received,
                              const DifferencePiece& piece, const DifferenceRules& rules,
                              DifferenceTotals& totals) {
  PieceVectors v;
  v.entitled = entitled.items;
  v.received = received.items;
  // Stops at the last deduction; the net and the instalments are worked out when the differences
  // are closed.
  for (int i = 0; i <= item::last_deduction; ++i) {
    v.difference[i] = entitled.items[i] - received.items[i];
    // Rounded for each piece: a monthly difference of 45.00 over 10 days adds 15.00. The bonus
    // share below takes the full monthly difference, whatever the days.
    v.amount[i] = round_cents(v.difference[i] * piece.days / 30);
    v.bonus_share[i] = difference_bonus_share(v.difference[i], i, piece, rules);
    totals.accumulated[i] += v.amount[i] + v.bonus_share[i];
  }
  for (int k = 0; k < kEmployerShareCount; ++k) {
    v.employer[k] = round_cents((entitled.employer[k] - received.employer[k]) * piece.days / 30);
    totals.employer[k] += v.employer[k];
  }
  // These two assignments replace what the loop summed for the items. The tax subtracts the first,
  // so it comes second, and it is worked out anew on the running totals with each piece.
  totals.accumulated[item::teady_purchase] = teady_share(v, rules);
  totals.accumulated[item::income_tax] = flat_tax(totals.accumulated, rules.kind);
  return v;
}

bool differences_below_zero(const DifferenceTotals& totals) {
  // Tried on a copy, so the caller's totals stay as they were.
  Items moved = totals.accumulated;
  move_negatives(moved);
  return moved[item::second_instalment] < 0;
}

PayResult close_differences(const DifferenceTotals& totals, const EmployeeRecord& record) {
  PayResult pay;
  pay.items = totals.accumulated;
  pay.employer = totals.employer;
  move_negatives(pay.items);
  // A caller that wants to avoid the exception can ask differences_below_zero first, which makes
  // the same test.
  if (pay.items[item::second_instalment] < 0) throw ProgramEnd{5};  // as differences_below_zero
  // The accumulated items 11 and 14 are the differences of those items alone: neither the
  // bonus share of items 0 and 3 nor the amounts moved above is in them. The results end
  // with the totals of the pay-amounts screen, so the list balances item by item.
  earnings_totals(pay.items);
  // Needs the earnings totals from the line above, and has to precede the final totals because it
  // rewrites the deductions and the gross.
  unpaid_leave_rules(record, pay);
  // Qualified because the parameter named totals hides the function.
  payroll::totals(pay.items);
  // The whole net is paid in one instalment, so the split made by the totals is overwritten.
  pay.items[item::first_instalment] = pay.items[item::net];
  pay.items[item::second_instalment] = 0;
  return pay;
}

}  // namespace payroll
