/*
 * Turns subpay's calculations into the pay a list takes, for plain kinds and for differences. A
 * plain kind runs its compute function over the stored record. A differences kind sends each piece
 * through SubstitutePieces::piece, which computes the entitled and the received month, adds their
 * difference to the caller's totals and returns the XML piece; the totals are closed after the
 * last piece. The caller owns the totals and must pass the same ones for all pieces of a
 * substitute.
 */
#include "reports/lists/substitute_computations.h"

#include "reports/register/days_mark.h"
#include "variants/subpay/subpay_differences.h"
#include "variants/subpay/subpay_monthly.h"

namespace payroll {

std::array<double, kEmployerShareCount> substitute_employer_shares(
    const SubpayEmployerShares& shares) {
  // The braces zero the array, so a share with no counterpart in subpay is sent as 0.
  std::array<double, kEmployerShareCount> employer{};
  employer[kPensionEmployer] = shares[subpay_employer::pension];
  employer[kSupplementaryEmployer] = shares[subpay_employer::supplementary];
  employer[kHealthEmployer] = shares[subpay_employer::health];
  return employer;
}

ComputedPay substitute_pay(const SubpayResult& result, double strike_days) {
  return {result.results_vector(), strike_days, substitute_employer_shares(result.employer),
          days_mark(result.days_worked)};
}

ComputedPay SubstituteComputation::results(std::size_t record_no, const EmployeeRecord& identity) {
  // The recorder serves the whole run; without the reset, strike days answered for the substitute
  // before could be reported for one who was not asked.
  prompts_.reset();
  const SubpayResult result = compute_(employees_.substitute(record_no), identity, prompts_);
  return substitute_pay(result, prompts_.last());
}

ComputedPay SubstituteYearlyIncreaseComputation::results(std::size_t record_no,
                                                         const EmployeeRecord& identity) {
  YearlyIncreasePay pay = compute_pieces(record_no, identity);
  write_pieces(xml_, pay);
  return pay.pay;
}

XmlPiece SubstitutePieces::piece(DifferenceKind kind, const DifferencePiece& piece,
                                 const Month& entitled, const Month& received,
                                 const EmployeeRecord& identity,
                                 SubpayDifferenceTotals& totals) const {
  const DifferencePiece served = served_piece(piece, entitled.record);
  // Both months are computed whole and their difference is cut once by the days served: 40.00 over
  // 15 days gives 40.00 × 15 ÷ 30 = 20.00. Months already shortened by the service dates would be
  // cut a second time.
  const SubpayResult e =
      compute_subpay_month(whole_month_record(entitled.record), entitled.ctx, prompts_, rules_);
  const SubpayResult r =
      compute_subpay_month(whole_month_record(received.record), received.ctx, prompts_, rules_);
  // The entitled side alone decides the rules; in a yearly increase the received context is dated
  // in the year before.
  const DifferenceRules rules =
      subpay_difference_rules(kind, entitled.ctx.reference, entitled.record, rules_.samonimoi,
                              entitled.ctx.run.quarterly);
  const SubpayPieceVectors v = subpay_difference_piece(e, r, served, rules, totals);
  if (analysis_) {
    // The analysis shows the substitute's own grade and family allowance of each copy.
    const auto shown = [&identity](const SubpayRecord& copy) {
      EmployeeRecord s = identity;
      s.set_pay_grade(copy.pay_grade());
      s.set_family_allowance(copy.family_allowance());
      return s;
    };
    analysis_(shown(entitled.record), shown(received.record), served, difference_columns(v));
  }
  return xml_piece(served, difference_columns(v), substitute_employer_shares(v.employer));
}

YearlyIncreasePay SubstituteYearlyIncreaseComputation::compute_pieces(
    std::size_t record_no, const EmployeeRecord& identity) {
  const SubpayRecord record = employees_.substitute(record_no);
  YearlyIncreasePay pay;
  pay.person = psp_person(record);
  SubpayDifferenceTotals totals;
  for (const DifferencePiece& piece :
       yearly_increase_piece(setup_.pay_month, setup_.pay_year, setup_.doro)) {
    CalcContext entitled_ctx = ctx_;
    // The same record goes into both months, so the whole difference comes from the two reference
    // dates.
    entitled_ctx.reference = piece.end;
    CalcContext received_ctx = ctx_;
    // For pay year 2012 this is 31/12/2011. The cast is needed because the subtraction yields an
    // int, which braces refuse to narrow.
    received_ctx.reference = Date{31, 12, static_cast<std::int16_t>(setup_.pay_year - 1)};
    pay.pieces.push_back(pieces_.piece(DifferenceKind::yearly_increase, piece,
                                       {record, entitled_ctx}, {record, received_ctx}, identity,
                                       totals));
  }
  pay.pay = substitute_pay(close_subpay_differences(totals, record), 0);
  return pay;
}

}  // namespace payroll
