// Where the pay-amounts screen places a program's items and how it totals them: permpay's
// 45 items and subpay's 39 each have a layout, chosen by the results vector's item count.
// Nothing fails.
#pragma once

#include <vector>

#include "core/records/catalogue.h"
#include "core/records/results.h"
#include "shell/form_fields.h"

namespace payroll {

struct PayAmountsOptions {
  /// The overtime run: items 0 and 1 hold hours and rate and stay out of item 11.
  bool overtime = false;
  /// The fortnights as they were when the screen opened: with a second fortnight of 0 the
  /// whole net stays in the first.
  bool split_fortnights = true;
};

struct PayAmountsLayout {
  int item_count;
  bool (*editable)(int item);
  /// The item's field: label, place and kind (money, or a total shown only).
  FormField (*field)(const PayItemsCatalogue& catalogue, int item);
  /// Where a key leads among the fields (one per item, in item order).
  int (*next)(int item, int key);
  void (*recompute)(ResultsVector& results, const PayAmountsOptions& options);
  /// The totals redrawn after every field.
  std::vector<int> totals;
  /// The second fortnight: 0 when the screen opens keeps the whole net in the first.
  int second_instalment;
};

const PayAmountsLayout& permpay_pay_amounts();
/// subpay: earnings 0..10 and the totals 11..14 on the left; deductions 16..24 and 25..30
/// with the ΙΚΑ items 33..35 in two columns; the gross, the total of deductions, the net,
/// the amount paid and its two fortnights below. Totals: 11 = 0..10 (2..10 in overtime),
/// 13 = the employer's ΙΚΑ (33), 15 = 11 + 12 + 13 + 14, 31 = 16..30, 32 = 15 - 31, 35 =
/// 33 + 34, 36 = 32 - 35, 37 = 36 / 2 rounded (or 36 when not split), 38 = 36 - 37.
const PayAmountsLayout& subpay_pay_amounts();

/// The layout of a results vector of `item_count` items (39: subpay, otherwise permpay).
const PayAmountsLayout& pay_amounts_layout(int item_count);

}  // namespace payroll
