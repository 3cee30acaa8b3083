// The 36 fields of subpay's personal screen (the 400-byte substitute-staff record), in
// their order, with their places, kinds and character sets, and the transfer of their
// values from and to the record. The allowance and fund labels follow the pay-items
// catalogue. Layout, chosen to hold the dates and the ΙΚΑ fields on one screen:
//
//   rows 4-10  identity, two fields a row (the two dates on row 10)
//   rows 13-22 left:  branch and grade (one row), deduction kind, the allowances of pay
//                     items 1, 3, 2, 7, 8, 6, 5, 9
//              right: tax, pension fund, ΤΕΑΧ and unpaid leave (one row), the three
//                     instalments, special cases, package, twelve-month reduction, hours
//
// `ika_insured` has no field: it is set when the record is created.
#pragma once

#include <string>
#include <vector>

#include "core/records/catalogue.h"
#include "shell/form_fields.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

inline constexpr int kSubpayFieldCount = 36;
/// The lower part's two columns: fields kSubpayLeftFirst..kSubpayRightFirst - 1 on the
/// left, kSubpayRightFirst..kSubpayFieldCount - 1 on the right.
inline constexpr int kSubpayLeftFirst = 14;
inline constexpr int kSubpayRightFirst = 25;

std::vector<FormField> subpay_screen_fields(const PayItemsCatalogue& catalogue);

/// The values of the 36 fields as the form shows them.
std::vector<std::string> subpay_values(const SubpayRecord& record);
/// Stores the values the clerk changed back into the record.
void store_subpay_values(const std::vector<std::string>& values, SubpayRecord& record);

/// Where a key leads: Enter and Down to the next field (staying on the last), Up to the
/// previous (staying on the first), Tab, Shift-Tab, Left and Right to the first field of
/// the other lower column on the same row; the identity fields do not move across.
int subpay_screen_next(int field, int key);

}  // namespace payroll
