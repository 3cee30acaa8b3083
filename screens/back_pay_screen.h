// The back-pay screen ("ΔΙΑΦΟΡΕΣ" + the staff noun) and its continue question: the period
// and, side by side, the entitled (" Δικαιούται ") and received (" Πήρε ") branch, pay grade,
// deduction kind and allowances. Enter or Tab goes to the next field (from the end
// date back to the start when the end lies before it), Up back, Left and Right jump between
// the columns, End takes the screen, Esc abandons it. Nothing fails: a refused value sounds
// the error signal and stays to be mended. The screen covers the whole screen from an
// employee's first period until the answer that closes or drops the employee (or Esc in the
// screen), then puts back what it covered. The review of a closed employee is the
// pay-amounts screen until a key; refused differences carry their message on row 24.
//
// One screen serves both programs: the allowance rows are the pay items that the program's
// record holds (reports/lists/back_pay_fields.h), permpay's 24 fields, a substitute's 22.
#pragma once

#include <optional>

#include "core/records/catalogue.h"
#include "reports/lists/back_pay_dialog.h"
#include "variants/subpay/subpay_record.h"
#include "store/run_parameters.h"
#include "ui/screen.h"

namespace payroll {

/// Where a key leads from `field` on a screen of `column_fields` fields per copy (the
/// entitled from field 2, the received after them); `end_before_start` when the period's end
/// lies before its start.
int back_pay_next(int field, int key, bool end_before_start, int column_fields);

template <class Record>
class BackPayScreenOf final : public BackPayDialogOf<Record> {
 public:
  using Entry = typename BackPayDialogOf<Record>::Entry;
  BackPayScreenOf(Screen& screen, const PayItemsCatalogue& catalogue, StaffKind kind,
                  int current_short_year)
      : screen_(screen), catalogue_(catalogue), kind_(kind), short_year_(current_short_year) {}
  bool edit(Entry& entry) override;
  BackPayNext next() override;
  void review(const ResultsVector& results, bool refused) override;

 private:
  void uncover();

  Screen& screen_;
  const PayItemsCatalogue& catalogue_;
  StaffKind kind_;
  int short_year_;
  std::optional<SavedPopUp> covered_;  // what the screen covers while an employee is edited
};

extern template class BackPayScreenOf<EmployeeRecord>;
extern template class BackPayScreenOf<SubpayRecord>;
using BackPayScreen = BackPayScreenOf<EmployeeRecord>;
using SubstituteBackPayScreen = BackPayScreenOf<SubpayRecord>;

}  // namespace payroll
