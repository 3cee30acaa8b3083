// subpay's " Αναδρομικά ": for each substitute picked, the back-pay screen's periods over
// his 400-byte record, each cut into pieces at month ends and each piece his regular month
// (pay reference date its 30th) with the entitled record against the received, every item
// differenced over the 39 (the ΙΚΑ items like the rest), SAMONIMOI's half month into item
// 19 and the flat tax of 15 % into item 16. "Ν" adds another period, "Ο" closes him, Esc
// drops him. Differences that add up to less than nothing are shown on review as refused
// and he is left out; the run goes on. A dropped or refused substitute has no result and
// leaves nothing in the XML file; a closed one's entitled copy is what the employee file
// holds afterwards. The calculation's failures pass through (ProgramEnd{7}); a record past
// the end of the file is its IoError{100}.
#pragma once

#include <optional>

#include "reports/lists/back_pay_dialog.h"
#include "reports/lists/substitute_computations.h"

namespace payroll {

using SubstituteBackPayDialog = BackPayDialogOf<SubpayRecord>;

class SubstituteBackPayComputation final : public PayComputation {
 public:
  /// `ctx` is the payroll month's context.
  SubstituteBackPayComputation(SubstituteEmployees& employees, const CalcContext& ctx,
                               int pay_month, int pay_year, const SubpayRules& rules,
                               SubstituteBackPayDialog& dialog, Prompts& prompts,
                               DifferencesXml* xml)
      : employees_(employees), ctx_(ctx), pay_month_(pay_month), pay_year_(pay_year),
        pieces_(prompts, rules), dialog_(dialog), xml_(xml) {}
  ComputedPay results(std::size_t record_no, const EmployeeRecord& identity) override;
  /// Each piece is handed to `analysis` as it is computed (none: no analysis).
  void set_analysis(PieceAnalysis analysis) { pieces_.set_analysis(std::move(analysis)); }

  /// The entitled copy of the substitute closed last, as the list shows him and as his 400
  /// bytes; nothing after a drop.
  std::optional<EmployeeRecord> record_once_paid() const override;
  std::optional<std::vector<std::uint8_t>> record_bytes_once_paid() const override;

 private:
  void add_period(const SubstituteBackPayDialog::Entry& entry, const EmployeeRecord& identity,
                  SubpayDifferenceTotals& totals);

  SubstituteEmployees& employees_;
  CalcContext ctx_;
  int pay_month_;
  int pay_year_;
  SubstitutePieces pieces_;
  SubstituteBackPayDialog& dialog_;
  DifferencesXml* xml_;
  std::optional<SubpayRecord> closed_;
};

}  // namespace payroll
