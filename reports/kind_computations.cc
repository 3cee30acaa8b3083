/*
 * Pays one employee at a time for three kinds of list and hands back amounts, strike days and
 * employer shares in one ComputedPay. Strike and special-fees pay take a single calculation. The
 * yearly increase calculates each piece twice, gathers the differences in one running total and
 * closes that total after the last piece.
 */
#include "reports/kind_computations.h"

#include "core/calc/differences.h"
#include "core/calc/monthly.h"
#include "core/calc/special_fees.h"

namespace payroll {

namespace {

ComputedPay computed(const PayResult& pay, double strike_days = 0) {
  return {pay.results_vector(), strike_days, pay.employer};
}

}  // namespace

StrikeComputation::StrikeComputation(CalcContext ctx, Prompts& prompts)
    : ctx_(ctx), prompts_(prompts) {
  // The list exists for the strike days: they are asked whatever the options say.
  ctx_.run_kind = RunKind::strike;
  ctx_.run.strikes = true;
}

ComputedPay StrikeComputation::compute(const EmployeeRecord& record) {
  // The recorder serves one employee after another, so it is cleared before the calculation and
  // read only after compute_month has returned.
  prompts_.reset();
  const PayResult pay = compute_month(record, ctx_, prompts_);  // asks the strike days
  return computed(pay, prompts_.last());
}

ComputedPay SpecialFeesComputation::compute(const EmployeeRecord& record) {
  return computed(compute_special_fees(record, ctx_, start_amount_, prompts_));
}

ComputedPay YearlyIncreaseComputation::compute(const EmployeeRecord& record) {
  if (xml_) xml_->begin_employee();
  const auto pieces = yearly_increase_piece(setup_.pay_month, setup_.pay_year, setup_.doro);
  DifferenceTotals totals;
  for (const DifferencePiece& piece : pieces) {
    CalcContext entitled_ctx = ctx_;
    entitled_ctx.reference = piece.end;
    // Both contexts are copies of ctx_ that differ in the reference date alone: for pay year 2010
    // the received side is computed as of 31/12/2009.
    CalcContext received_ctx = ctx_;
    received_ctx.reference = Date{31, 12, static_cast<std::int16_t>(setup_.pay_year - 1)};
    const PayResult entitled = compute_month(record, entitled_ctx, prompts_);
    const PayResult received = compute_month(record, received_ctx, prompts_);
    const DifferenceRules rules = difference_rules(DifferenceKind::yearly_increase, piece.end,
                                                   record, setup_.oxita, ctx_.run.quarterly);
    const PieceVectors v = difference_piece(entitled, received, piece, rules, totals);
    if (xml_) xml_->piece(record, piece, v);
    if (analysis_) analysis_(record, record, piece, v);
  }
  return computed(close_differences(totals, record));
}

}  // namespace payroll
