/*
 * Computes the back pay of one substitute by handing back_pay_employee a set of steps that add a
 * period's pieces, test the sums, show refused ones and close good ones. The sums live for one
 * call of results(), so further periods of the same substitute add up and the next substitute
 * starts from nothing. closed_ outlives the call: the two record getters answer for the substitute
 * results() handled last and have to be asked before the next one.
 */
#include "reports/lists/substitute_back_pay.h"

#include "variants/subpay/subpay_pay_steps.h"

namespace payroll {

namespace {

// Refused differences as they add up, before any amount is moved: the deductions and the
// amount paid below zero that make them unpayable.
ResultsVector as_they_add_up(const SubpayDifferenceTotals& totals) {
  SubpayResult pay;
  pay.items = totals.accumulated;
  // Totals before instalments, which split the amount paid. With 15 = −51.42, 31 = −6.80 and 35 =
  // −18.02, item 32 is −44.62 and 36 is −44.62 + 18.02 = −26.60, whole in item 37.
  subpay_totals(pay.items);
  instalments(true, pay.items);
  return pay.results_vector();
}

}  // namespace

void SubstituteBackPayComputation::add_period(const SubstituteBackPayDialog::Entry& e,
                                              const EmployeeRecord& identity,
                                              SubpayDifferenceTotals& totals) {
  for (const DifferencePiece& piece : period_pieces(e.start, e.end, pay_year_)) {
    CalcContext month = ctx_;
    // Entitled and received month share this one date, so their difference comes from the two
    // records and not from a change of rules.
    month.reference = Date{30, piece.start.month, piece.start.year};
    const XmlPiece sent = pieces_.piece(DifferenceKind::back_pay, piece, {e.entitled, month},
                                        {e.received, month}, identity, totals);
    if (xml_) xml_->piece(psp_person(e.entitled), sent);
  }
}

ComputedPay SubstituteBackPayComputation::results(std::size_t record_no,
                                                  const EmployeeRecord& identity) {
  SubpayDifferenceTotals totals;
  const BackPaySteps<SubpayRecord> steps{
      [&](const SubstituteBackPayDialog::Entry& e) { add_period(e, identity, totals); },
      [&] { return subpay_differences_below_zero(totals); },
      [&] { return as_they_add_up(totals); },
      [&](const SubpayRecord& entitled) {
        return substitute_pay(close_subpay_differences(totals, entitled), 0);
      }};
  auto closed = back_pay_employee(dialog_, employees_.substitute(record_no), pay_month_,
                                  pay_year_, steps, xml_);
  if (!closed) {
    // Without the reset the getters would still offer the record of the substitute closed before
    // this one.
    closed_.reset();
    // No result: neither printed nor posted.
    return ComputedPay{ResultsVector(kSubpayItemCount), 0, {}};
  }
  closed_ = closed->second;
  return closed->first;
}

std::optional<EmployeeRecord> SubstituteBackPayComputation::record_once_paid() const {
  if (!closed_) return std::nullopt;
  return substitute_identity(*closed_);
}

std::optional<std::vector<std::uint8_t>> SubstituteBackPayComputation::record_bytes_once_paid()
    const {
  if (!closed_) return std::nullopt;
  return std::vector<std::uint8_t>(closed_->bytes().begin(), closed_->bytes().end());
}

}  // namespace payroll
