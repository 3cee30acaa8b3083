// The pay computations of the strike-deductions, special-fees and yearly-increase lists over
// the pay calculation. Each keeps the strike days answered for the employee, which the list
// prints on the employee's second line. The calculation's own failures pass through
// (ProgramEnd{7} for a branch number that is not an integer, ProgramEnd{5} for differences
// below nothing).
#pragma once

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/differences_analysis.h"
#include "reports/differences_xml.h"
#include "reports/list_computation.h"

namespace payroll {

/// "Κρατήσεις Απεργίας": the month under run kind 4, its strike days always asked.
class StrikeComputation final : public PayComputation {
 public:
  StrikeComputation(CalcContext ctx, Prompts& prompts);
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  CalcContext ctx_;
  StrikeDaysRecorder prompts_;
};

/// "Ειδικές αμοιβές": the fixed amount `start_amount` for the days worked (run kind 3).
class SpecialFeesComputation final : public PayComputation {
 public:
  SpecialFeesComputation(const CalcContext& ctx, double start_amount, Prompts& prompts)
      : ctx_(ctx), start_amount_(start_amount), prompts_(prompts) {}
  ComputedPay compute(const EmployeeRecord& record) override;

 private:
  CalcContext ctx_;
  double start_amount_;
  Prompts& prompts_;
};

/// What the yearly increase reads besides the month's context.
struct YearlyIncreaseSetup {
  int pay_month = 1;
  int pay_year = 0;
  bool doro = false;   // command-line word DORO: the bonus share is Easter's only
  bool oxita = false;  // start-up option OXITA: no ΤΕΑΔΥ share
};

/// "Αύξηση Έτους": this year's rules (the end of the period as pay reference date) against
/// last year's (31 December before), as one piece from 1 January, the employee closed at
/// once. Each employee's elements go to `xml` (null: no XML file), kept until the list pays
/// the employee.
class YearlyIncreaseComputation final : public PayComputation {
 public:
  YearlyIncreaseComputation(const CalcContext& ctx, const YearlyIncreaseSetup& setup,
                            Prompts& prompts, DifferencesXml* xml)
      : ctx_(ctx), setup_(setup), prompts_(prompts), xml_(xml) {}
  ComputedPay compute(const EmployeeRecord& record) override;
  /// Each piece is handed to `analysis` as it is computed (none: no analysis).
  void set_analysis(PieceAnalysis analysis) { analysis_ = std::move(analysis); }

 private:
  PieceAnalysis analysis_;
  CalcContext ctx_;
  YearlyIncreaseSetup setup_;
  Prompts& prompts_;
  DifferencesXml* xml_;
};

}  // namespace payroll
