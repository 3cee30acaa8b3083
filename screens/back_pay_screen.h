// The back-pay screen ("ΔΙΑΦΟΡΕΣ" + the staff noun) and its continue question: the period
// and, side by side, the entitled (" Δικαιούται ") and received (" Πήρε ") branch, pay grade,
// deduction kind and allowances, 24 fields. Enter or Tab goes to the next field (from the end
// date back to the start when the end lies before it), Up back, Left and Right jump between
// the columns, End takes the screen, Esc abandons it. Nothing fails: a refused value sounds
// the error signal and stays to be mended. The screen covers the whole screen from an
// employee's first period until the answer that closes or drops the employee (or Esc in the
// screen), then puts back what it covered. The review of a closed employee is the
// pay-amounts screen until a key; refused differences carry their message on row 24.
//
// The allowance rows are the pay items that the record holds: items 1, 2, 3, 5, 6, 7, 8 and 9
// (item 4, the teaching-preparation allowance, is set by date and has no field to edit).
#pragma once

#include <optional>

#include "core/records/catalogue.h"
#include "reports/lists/back_pay.h"
#include "store/run_parameters.h"
#include "ui/screen.h"

namespace payroll {

inline constexpr int kBackPayFields = 24;

/// Where a key leads from `field`; `end_before_start` when the period's end lies before its
/// start.
int back_pay_next(int field, int key, bool end_before_start);

class BackPayScreen final : public BackPayDialog {
 public:
  BackPayScreen(Screen& screen, const PayItemsCatalogue& catalogue, StaffKind kind,
                int current_short_year)
      : screen_(screen), catalogue_(catalogue), kind_(kind), short_year_(current_short_year) {}
  bool edit(Entry& entry) override;
  Next next() override;
  void review(const ResultsVector& results, bool refused) override;

 private:
  void uncover();

  Screen& screen_;
  const PayItemsCatalogue& catalogue_;
  StaffKind kind_;
  int short_year_;
  std::optional<SavedPopUp> covered_;  // what the screen covers while an employee is edited
};

}  // namespace payroll
