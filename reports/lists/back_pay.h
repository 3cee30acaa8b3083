// The back-pay run ("Αναδρομικά", extension "dia"), always over employees picked one by one.
// For each the back-pay screen gives a period and two copies of the record, the entitled and
// the received data; the period is cut into pieces at month ends, each piece computed under
// the rules of its month (pay reference date the 30th) and added up; then the clerk continues
// with another period for the same employee, closes the employee or drops him with Esc. The
// closed employee's results are shown for review. Differences that add up to less than
// nothing are shown as they add up and refused: that employee is dropped and the run goes on.
// A dropped employee has no result (all amounts zero: the list neither prints nor posts him)
// and leaves nothing in the XML file. The closed employee's entitled copy is what the
// employee file is to hold from then on. Failures: ProgramEnd{7} for a branch that is no
// number; the dialog's own.
#pragma once

#include <optional>

#include "core/calc/calc_context.h"
#include "core/calc/prompts.h"
#include "reports/lists/back_pay_dialog.h"
#include "reports/lists/differences_analysis.h"
#include "reports/lists/differences_xml.h"
#include "reports/lists/list_sources.h"

namespace payroll {

using BackPayDialog = BackPayDialogOf<EmployeeRecord>;

class BackPayComputation final : public RecordComputation {
 public:
  /// `ctx` is the payroll month's context; `oxita` the start-up option OXITA.
  BackPayComputation(const CalcContext& ctx, int pay_month, int pay_year, bool oxita,
                     BackPayDialog& dialog, Prompts& prompts, DifferencesXml* xml)
      : ctx_(ctx), pay_month_(pay_month), pay_year_(pay_year), oxita_(oxita), dialog_(dialog),
        prompts_(prompts), xml_(xml) {}
  ComputedPay compute(const EmployeeRecord& record) override;
  /// Each piece is handed to `analysis` as it is computed (none: no analysis).
  void set_analysis(PieceAnalysis analysis) { analysis_ = std::move(analysis); }

  /// The entitled copy of the employee closed last; nothing after a drop.
  std::optional<EmployeeRecord> record_once_paid() const override { return closed_; }

 private:
  void add_period(const BackPayDialog::Entry& entry, DifferenceTotals& totals);

  CalcContext ctx_;
  int pay_month_;
  int pay_year_;
  bool oxita_;
  BackPayDialog& dialog_;
  Prompts& prompts_;
  DifferencesXml* xml_;
  std::optional<EmployeeRecord> closed_;
  PieceAnalysis analysis_;
};

}  // namespace payroll
