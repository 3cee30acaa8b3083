/*
 * Computes an employee's pay for the strike, special-fees and yearly-increase lists by calling the
 * pay calculation and packing its result for the list. The yearly increase calculates the month
 * twice per piece, collects the differences in totals and closes them once; its pieces reach the
 * XML scratch file in a separate step. PreparedYearlyIncrease calculates nothing: after add() has
 * filled it, compute() and next() replay the stored employees, each with a position of its own.
 */
#include "reports/lists/kind_computations.h"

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
  // Drops the previous employee's answer before the calculation asks again; last() is read only
  // afterwards, as the answer arrives during compute_month.
  prompts_.reset();
  const PayResult pay = compute_month(record, ctx_, prompts_);  // asks the strike days
  return computed(pay, prompts_.last());
}

ComputedPay SpecialFeesComputation::compute(const EmployeeRecord& record) {
  return computed(compute_special_fees(record, ctx_, start_amount_, prompts_));
}

void write_pieces(DifferencesXml* xml, const YearlyIncreasePay& pay) {
  if (!xml) return;
  // Called even when there are no pieces, because it also clears what an unpaid employee before
  // this one left behind.
  xml->begin_employee();
  for (const XmlPiece& piece : pay.pieces) xml->piece(pay.person, piece);
}

ComputedPay YearlyIncreaseComputation::compute(const EmployeeRecord& record) {
  YearlyIncreasePay pay = compute_pieces(0, record);
  write_pieces(xml_, pay);
  return pay.pay;
}

YearlyIncreasePay YearlyIncreaseComputation::compute_pieces(std::size_t,
                                                            const EmployeeRecord& record) {
  YearlyIncreasePay pay;
  pay.person = psp_person(record);
  const auto pieces = yearly_increase_piece(setup_.pay_month, setup_.pay_year, setup_.doro);
  DifferenceTotals totals;
  for (const DifferencePiece& piece : pieces) {
    CalcContext entitled_ctx = ctx_;
    entitled_ctx.reference = piece.end;
    CalcContext received_ctx = ctx_;
    // The received side keeps this date for each piece, while the entitled side follows the
    // piece's end: with pay year 2010 it is 31/12/2009.
    received_ctx.reference = Date{31, 12, static_cast<std::int16_t>(setup_.pay_year - 1)};
    const PayResult entitled = compute_month(record, entitled_ctx, prompts_);
    const PayResult received = compute_month(record, received_ctx, prompts_);
    const DifferenceRules rules = difference_rules(DifferenceKind::yearly_increase, piece.end,
                                                   record, setup_.oxita, ctx_.run.quarterly);
    const PieceVectors v = difference_piece(entitled, received, piece, rules, totals);
    if (analysis_) analysis_(record, record, piece, difference_columns(v));
    pay.pieces.push_back(xml_piece(piece, difference_columns(v), v.employer));
  }
  // Closed after the loop, once the totals have been through every piece.
  pay.pay = computed(close_differences(totals, record));
  return pay;
}

void PreparedYearlyIncrease::add(std::size_t record_no, YearlyIncreasePay pay) {
  // The pieces go to the XML file only with a gross: the list pays nobody else.
  if (pay.pay.items[gross_] <= 0) pay.pieces.clear();
  employees_.emplace_back(record_no, std::move(pay));
}

bool PreparedYearlyIncrease::has_amounts() const {
  for (const auto& [n, pay] : employees_)
    if (pay.pay.items[gross_] > 0) return true;
  return false;
}

// The record is ignored: results come back in the order of add(), so the list must go through the
// employees in that same order. Past the last one an empty pay is returned.
ComputedPay PreparedYearlyIncrease::compute(const EmployeeRecord&) {
  if (computed_ == employees_.size()) return {ResultsVector(), 0, {}};
  const YearlyIncreasePay& pay = employees_[computed_++].second;
  write_pieces(xml_, pay);
  return pay.pay;
}

// Counts apart from compute(), so picking an employee does not use up his result.
std::optional<std::size_t> PreparedYearlyIncrease::next() {
  if (picked_ == employees_.size()) return std::nullopt;
  return employees_[picked_++].first;
}

}  // namespace payroll
