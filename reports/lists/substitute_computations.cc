#include "reports/lists/substitute_computations.h"

#include "reports/register/days_mark.h"
#include "variants/subpay/subpay_bonus.h"
#include "variants/subpay/subpay_leave_compensation.h"
#include "variants/subpay/subpay_monthly.h"
#include "variants/subpay/subpay_single_earning.h"

namespace payroll {

ComputedPay substitute_pay(const SubpayResult& result, double strike_days) {
  ComputedPay pay{result.results_vector(), strike_days, {}, days_mark(result.days_worked)};
  pay.employer[kPensionEmployer] = result.employer[subpay_employer::pension];
  pay.employer[kSupplementaryEmployer] = result.employer[subpay_employer::supplementary];
  pay.employer[kHealthEmployer] = result.employer[subpay_employer::health];
  return pay;
}

ComputedPay SubstituteMonthComputation::results(std::size_t record_no, const EmployeeRecord&) {
  prompts_.reset();
  const SubpayResult result =
      compute_subpay_month(employees_.substitute(record_no), ctx_, prompts_, rules_);
  return substitute_pay(result, prompts_.last());
}

ComputedPay SubstituteBonusComputation::results(std::size_t record_no, const EmployeeRecord&) {
  return substitute_pay(
      compute_subpay_bonus(employees_.substitute(record_no), kind_, ctx_, prompts_, rules_), 0);
}

ComputedPay SubstituteLeaveComputation::results(std::size_t record_no, const EmployeeRecord&) {
  return substitute_pay(
      compute_subpay_leave_compensation(employees_.substitute(record_no), ctx_, prompts_, rules_),
      0);
}

ComputedPay SubstituteOvertimeComputation::results(std::size_t record_no,
                                                   const EmployeeRecord& identity) {
  return substitute_pay(compute_subpay_overtime(employees_.substitute(record_no), ctx_,
                                                hours_.hours(identity), rate_, prompts_, rules_),
                        0);
}

ComputedPay SubstituteLocalAuthorityComputation::results(std::size_t record_no,
                                                         const EmployeeRecord&) {
  return substitute_pay(compute_subpay_local_authority(employees_.substitute(record_no), ctx_,
                                                       start_amount_, prompts_, rules_),
                        0);
}

}  // namespace payroll
