#include "reports/lists/back_pay.h"

#include "core/base/dates.h"
#include "core/calc/differences.h"
#include "core/calc/monthly.h"
#include "core/calc/net.h"

namespace payroll {

namespace {

// Refused differences as they add up, before any amount is moved: the deductions and the
// net below zero that make them unpayable.
ResultsVector as_they_add_up(const DifferenceTotals& totals) {
  PayResult pay;
  pay.items = totals.accumulated;
  payroll::totals(pay.items);
  pay.items[item::first_instalment] = pay.items[item::net];
  return pay.results_vector();
}

}  // namespace

void BackPayComputation::compute_period(const BackPayDialog::Entry& e, DifferenceTotals& totals) {
  for (const DifferencePiece& piece : period_pieces(e.start, e.end, pay_year_)) {
    CalcContext month = ctx_;
    month.reference = Date{30, piece.start.month, piece.start.year};
    const PayResult entitled = compute_month(e.entitled, month, prompts_);
    const PayResult received = compute_month(e.received, month, prompts_);
    const DifferenceRules rules = difference_rules(DifferenceKind::back_pay, month.reference,
                                                   e.entitled, oxita_, ctx_.run.quarterly);
    const PieceVectors v = difference_piece(entitled, received, piece, rules, totals);
    if (xml_)
      xml_->piece(psp_person(e.entitled), xml_piece(piece, difference_columns(v), v.employer));
    if (analysis_) analysis_(e.entitled, e.received, piece, difference_columns(v));
  }
}

ComputedPay BackPayComputation::compute(const EmployeeRecord& record) {
  closed_.reset();
  if (xml_) xml_->begin_employee();
  // The period ends by default with the month before the payroll month.
  const Date first{1, static_cast<std::int16_t>(pay_month_), static_cast<std::int16_t>(pay_year_)};
  BackPayDialog::Entry entry{Date{}, previous_day(first), record, record};
  DifferenceTotals totals;
  for (;;) {
    if (!dialog_.edit(entry)) break;
    compute_period(entry, totals);
    const BackPayDialog::Next next = dialog_.next();
    if (next == BackPayDialog::Next::drop) break;
    if (next == BackPayDialog::Next::close) {
      if (differences_below_zero(totals)) {
        dialog_.review(as_they_add_up(totals), true);
        break;
      }
      closed_ = entry.entitled;
      const PayResult pay = close_differences(totals, entry.entitled);
      dialog_.review(pay.results_vector(), false);
      return {pay.results_vector(), 0, pay.employer};
    }
    entry.start = next_day(entry.end);  // another period goes on from the last one
  }
  if (xml_) xml_->abandon();
  return ComputedPay{ResultsVector(), 0, {}};  // no result: neither printed nor posted
}

}  // namespace payroll
