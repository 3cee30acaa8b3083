#include "reports/lists/substitute_computations.h"

#include "reports/register/days_mark.h"
#include "variants/subpay/subpay_differences.h"
#include "variants/subpay/subpay_monthly.h"

namespace payroll {

std::array<double, kEmployerShareCount> substitute_employer_shares(
    const SubpayEmployerShares& shares) {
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

YearlyIncreasePay SubstituteYearlyIncreaseComputation::compute_pieces(
    std::size_t record_no, const EmployeeRecord& identity) {
  const SubpayRecord record = employees_.substitute(record_no);
  // The analysis shows the substitute's own grade and family allowance.
  EmployeeRecord shown = identity;
  shown.set_family_allowance(record.family_allowance());
  YearlyIncreasePay pay;
  pay.person = psp_person(record);
  SubpayDifferenceTotals totals;
  for (const DifferencePiece& piece :
       yearly_increase_piece(setup_.pay_month, setup_.pay_year, setup_.doro)) {
    CalcContext entitled_ctx = ctx_;
    entitled_ctx.reference = piece.end;
    CalcContext received_ctx = ctx_;
    received_ctx.reference = Date{31, 12, static_cast<std::int16_t>(setup_.pay_year - 1)};
    const SubpayResult entitled = compute_subpay_month(record, entitled_ctx, prompts_, rules_);
    const SubpayResult received = compute_subpay_month(record, received_ctx, prompts_, rules_);
    const DifferenceRules rules =
        subpay_difference_rules(DifferenceKind::yearly_increase, piece.end, record,
                                rules_.samonimoi, ctx_.run.quarterly);
    const SubpayPieceVectors v = subpay_difference_piece(entitled, received, piece, rules, totals);
    if (analysis_) analysis_(shown, shown, piece, difference_columns(v));
    pay.pieces.push_back(
        xml_piece(piece, difference_columns(v), substitute_employer_shares(v.employer)));
  }
  pay.pay = substitute_pay(close_subpay_differences(totals, record), 0);
  return pay;
}

}  // namespace payroll
