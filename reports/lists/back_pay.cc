/*
 * Computes back pay by paying the entitled and the received copy of a record for each piece of a
 * period and adding up the differences. The dialog's course is left to back_pay_employee, which
 * calls back into the steps given here to add a period, test the sums, and show or close them.
 */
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
  // The parameter hides the function of the same name, hence the qualified call. It works on a
  // copy, so the accumulated sums stay as they were.
  payroll::totals(pay.items);
  pay.items[item::first_instalment] = pay.items[item::net];
  return pay.results_vector();
}

}  // namespace

void BackPayComputation::add_period(const BackPayDialog::Entry& e, DifferenceTotals& totals) {
  for (const DifferencePiece& piece : period_pieces(e.start, e.end, pay_year_)) {
    CalcContext month = ctx_;
    // A piece from 1 to 15 May 2009 is computed as of 30/5/2009 on both sides, so the difference
    // comes from the two copies' data alone.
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
  DifferenceTotals totals;
  // The steps hold references to this call's totals, so each employee starts from fresh sums.
  const BackPaySteps<EmployeeRecord> steps{
      [&](const BackPayDialog::Entry& e) { add_period(e, totals); },
      [&] { return differences_below_zero(totals); },
      [&] { return as_they_add_up(totals); },
      [&](const EmployeeRecord& entitled) {
        const PayResult pay = close_differences(totals, entitled);
        return ComputedPay{pay.results_vector(), 0, pay.employer};
      }};
  auto closed = back_pay_employee(dialog_, record, pay_month_, pay_year_, steps, xml_);
  if (!closed) {
    // Clears the copy kept from an earlier employee, which record_once_paid() would otherwise
    // still return.
    closed_.reset();
    return ComputedPay{ResultsVector(), 0, {}};  // no result: neither printed nor posted
  }
  closed_ = closed->second;
  return closed->first;
}

}  // namespace payroll
