// The pay computations of subpay's list kinds over its own calculation: each reads the
// substitute's 400-byte record from the employee file by its record number, computes the
// 39 items and hands the list the ΤΣΜΕΔΕ employer shares E1–E3 where the payment
// authority's file takes permpay's pension-fund shares, the strike days answered and the
// days of service as the mark of the replace posting. The calculation's own failures pass
// through (ProgramEnd{7} for a branch number that is not an integer); a record past the end
// of the file is its IoError{100}.
#pragma once

#include <functional>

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
#include "variants/subpay/subpay_differences.h"
#include "variants/subpay/subpay_result.h"
#include "variants/subpay/subpay_rules.h"

namespace payroll {

/// E1–E3 where the list and the payment authority's file take permpay's employer shares.
std::array<double, kEmployerShareCount> substitute_employer_shares(
    const SubpayEmployerShares& shares);

/// What the list reads of a substitute's computation.
ComputedPay substitute_pay(const SubpayResult& result, double strike_days);

/// One substitute's pay of a list kind ("Κανονική Μισθοδοσία", "Δώρα", " Αποζημίωση Αδείας ",
/// " Υπερωρίες ", " Ειδικές αμοιβές " of subpay): `compute` over the substitute's record (the
/// identity is what the overtime hours are asked by), with the strike days answered for him.
class SubstituteComputation final : public PayComputation {
 public:
  using Compute = std::function<SubpayResult(const SubpayRecord& record,
                                             const EmployeeRecord& identity, Prompts& prompts)>;
  SubstituteComputation(SubstituteEmployees& employees, Prompts& prompts, Compute compute)
      : employees_(employees), prompts_(prompts), compute_(std::move(compute)) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;

 private:
  SubstituteEmployees& employees_;
  StrikeDaysRecorder prompts_;
  Compute compute_;
};

/// What subpay's differences runs share: one piece of a substitute's differences, his
/// month with the entitled record under `entitled.ctx` against the received under
/// `received.ctx`, differenced into `totals` under the rules of `kind` at the entitled
/// month's reference date (SAMONIMOI's half month, "Τρίμηνες Αποδοχές" of that context).
/// The analysis, when set, hears the piece with `identity` showing each copy's grade and
/// family allowance. Returns what the XML file sends of the piece.
class SubstitutePieces {
 public:
  struct Month {
    const SubpayRecord& record;
    const CalcContext& ctx;
  };
  SubstitutePieces(Prompts& prompts, const SubpayRules& rules)
      : prompts_(prompts), rules_(rules) {}
  void set_analysis(PieceAnalysis analysis) { analysis_ = std::move(analysis); }
  XmlPiece piece(DifferenceKind kind, const DifferencePiece& piece, const Month& entitled,
                 const Month& received, const EmployeeRecord& identity,
                 SubpayDifferenceTotals& totals) const;

 private:
  Prompts& prompts_;
  SubpayRules rules_;
  PieceAnalysis analysis_;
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
      : employees_(employees), ctx_(ctx), setup_(setup), pieces_(prompts, rules), xml_(xml) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;
  YearlyIncreasePay compute_pieces(std::size_t record_no,
                                   const EmployeeRecord& identity) override;
  /// Each piece is handed to `analysis` as it is computed (none: no analysis).
  void set_analysis(PieceAnalysis analysis) { pieces_.set_analysis(std::move(analysis)); }

 private:
  SubstituteEmployees& employees_;
  CalcContext ctx_;
  YearlyIncreaseSetup setup_;
  SubstitutePieces pieces_;
  DifferencesXml* xml_;
};

}  // namespace payroll
