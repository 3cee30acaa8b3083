// The pay-amounts screen: the amounts of a results vector in three framed areas (earnings,
// deductions, totals) in the layout of its program (pay_amounts_layout.h), editable as money fields with the totals recomputed after every
// field. Used by the record form after the personal screen and by the lists and the
// register to show or correct one month. End keeps what was typed; Esc leaves the vector as
// it was (the screen ends cancelled). Nothing fails.
#pragma once

#include "core/records/catalogue.h"
#include "core/records/results.h"
#include "shell/form_fields.h"
#include "shell/pay_amounts_layout.h"
#include "ui/screen.h"

namespace payroll {

/// The totals from the other items, by the vector's layout (pay_amounts_layout.h). permpay:
/// items 11, 14 and 41..44: 11 = 0..10 (2..10 for overtime), 14 = 11 + 12 + 13, 41 =
/// 15..40, 42 = 14 - 41, 43 = 42 / 2 rounded to cents (or 42 when not split), 44 = 42 - 43.
void recompute_pay_totals(ResultsVector& results, const PayAmountsOptions& options);

/// Where a key leads among permpay's fields (one per item 0..44, in item order).
int pay_amounts_next(int item, int key);

/// Shows the vector and lets the clerk correct it.
FormExit edit_pay_amounts(Screen& screen, ResultsVector& results,
                          const PayItemsCatalogue& catalogue, bool overtime = false);

/// Draws the screen without editing.
void show_pay_amounts(Screen& screen, const ResultsVector& results,
                      const PayItemsCatalogue& catalogue);

}  // namespace payroll
