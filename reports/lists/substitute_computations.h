// The pay computations of subpay's list kinds over its own calculation: each reads the
// substitute's 400-byte record from the employee file by its record number, computes the
// 39 items and hands the list the ΤΣΜΕΔΕ employer shares E1–E3 where the payment
// authority's file takes permpay's pension-fund shares, the strike days answered and the
// days of service as the mark of the replace posting. The calculation's own failures pass
// through (ProgramEnd{7} for a branch number that is not an integer); a record past the end
// of the file is its IoError{100}.
#pragma once

#include "core/calc/bonuses.h"
#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/lists/differences_analysis.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/kind_computations.h"
#include "reports/lists/list_computation.h"
#include "reports/lists/list_sources.h"
#include "reports/lists/overtime_list.h"
#include "reports/register/substitute_employees.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// E1–E3 where the list and the payment authority's file take permpay's employer shares.
std::array<double, kEmployerShareCount> substitute_employer_shares(
    const SubpayEmployerShares& shares);

/// What the list reads of a substitute's computation.
ComputedPay substitute_pay(const SubpayResult& result, double strike_days);

/// "Κανονική Μισθοδοσία" of subpay: the month of each substitute under `ctx`.
class SubstituteMonthComputation final : public PayComputation {
 public:
  SubstituteMonthComputation(SubstituteEmployees& employees, const CalcContext& ctx,
                             const SubpayRules& rules, Prompts& prompts)
      : employees_(employees), ctx_(ctx), rules_(rules), prompts_(prompts) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;

 private:
  SubstituteEmployees& employees_;
  CalcContext ctx_;
  SubpayRules rules_;
  StrikeDaysRecorder prompts_;
};

/// "Δώρα" of subpay: the bonus `kind` under a context made by bonus_context().
class SubstituteBonusComputation final : public PayComputation {
 public:
  SubstituteBonusComputation(SubstituteEmployees& employees, BonusKind kind,
                             const CalcContext& ctx, const SubpayRules& rules, Prompts& prompts)
      : employees_(employees), kind_(kind), ctx_(ctx), rules_(rules), prompts_(prompts) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;

 private:
  SubstituteEmployees& employees_;
  BonusKind kind_;
  CalcContext ctx_;
  SubpayRules rules_;
  Prompts& prompts_;
};

/// " Αποζημίωση Αδείας ": the compensation days of each substitute (asked, or the default
/// of the leave days per 30 days of service) paid under the month's context.
class SubstituteLeaveComputation final : public PayComputation {
 public:
  SubstituteLeaveComputation(SubstituteEmployees& employees, const CalcContext& ctx,
                             const SubpayRules& rules, Prompts& prompts)
      : employees_(employees), ctx_(ctx), rules_(rules), prompts_(prompts) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;

 private:
  SubstituteEmployees& employees_;
  CalcContext ctx_;
  SubpayRules rules_;
  Prompts& prompts_;
};

/// " Υπερωρίες " of subpay: each substitute's hours at the rate of the period's end.
class SubstituteOvertimeComputation final : public PayComputation {
 public:
  SubstituteOvertimeComputation(SubstituteEmployees& employees, const CalcContext& ctx,
                                const OvertimeRate& rate, OvertimeHours& hours,
                                const SubpayRules& rules, Prompts& prompts)
      : employees_(employees), ctx_(ctx), rate_(rate), hours_(hours), rules_(rules),
        prompts_(prompts) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;

 private:
  SubstituteEmployees& employees_;
  CalcContext ctx_;
  OvertimeRate rate_;
  OvertimeHours& hours_;
  SubpayRules rules_;
  Prompts& prompts_;
};

/// " Ειδικές αμοιβές " of subpay, the local-authority list: `start_amount` for the days
/// worked of the month.
class SubstituteLocalAuthorityComputation final : public PayComputation {
 public:
  SubstituteLocalAuthorityComputation(SubstituteEmployees& employees, const CalcContext& ctx,
                                      double start_amount, const SubpayRules& rules,
                                      Prompts& prompts)
      : employees_(employees), ctx_(ctx), start_amount_(start_amount), rules_(rules),
        prompts_(prompts) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;

 private:
  SubstituteEmployees& employees_;
  CalcContext ctx_;
  double start_amount_;
  SubpayRules rules_;
  Prompts& prompts_;
};

/// " Αύξηση Έτους " of subpay: each substitute's month under this year's rules (the end of
/// the period as pay reference date) against last year's (31 December before), as one
/// piece from 1 January, closed at once; with SAMONIMOI the half month of the basic-salary
/// difference is withheld into item 19. Each substitute's elements go to `xml` (null: no
/// XML file), kept until the list pays him.
class SubstituteYearlyIncreaseComputation final : public PayComputation,
                                                  public YearlyIncreasePieces {
 public:
  SubstituteYearlyIncreaseComputation(SubstituteEmployees& employees, const CalcContext& ctx,
                                      const YearlyIncreaseSetup& setup, const SubpayRules& rules,
                                      Prompts& prompts, DifferencesXml* xml)
      : employees_(employees), ctx_(ctx), setup_(setup), rules_(rules), prompts_(prompts),
        xml_(xml) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;
  YearlyIncreasePay compute_pieces(std::size_t record_no,
                                   const EmployeeRecord& identity) override;
  /// Each piece is handed to `analysis` as it is computed (none: no analysis).
  void set_analysis(PieceAnalysis analysis) { analysis_ = std::move(analysis); }

 private:
  SubstituteEmployees& employees_;
  CalcContext ctx_;
  YearlyIncreaseSetup setup_;
  SubpayRules rules_;
  Prompts& prompts_;
  DifferencesXml* xml_;
  PieceAnalysis analysis_;
};

}  // namespace payroll
