// The closing blocks of a payroll list: the totals block (also the carried-forward block at
// every page foot), the payment receipt, the attestation of the clearing officer and the
// credit note page with its three balance checks. They read the list's column totals (one
// amount per pay item) and the service's entry. A failed balance check throws
// ProgramEnd{1, 2 or 3} right after the line before the check; what was written stays.
#pragma once

#include <string>
#include <string_view>

#include "core/records/results.h"
#include "reports/lists/list_layout.h"

namespace payroll {

/// Six amount lines in the order k = 0, 3, 1, 4, 2, 5 (k = item mod 6) between a border
/// line and the closing line; `label` centred in 25 on the line k = 3. Zero totals blank.
void totals_block(const ListContext& ctx, std::string_view label, const ResultsVector& totals);

/// The payee's receipt of the two half-month instalments (permpay's items 43 and 44); one column when
/// the second instalment, rounded to cents, is not above 0.01. Three empty lines follow.
void payment_receipt(const ListContext& ctx, const ResultsVector& totals);

/// The clearing officer's attestation that the signatures are genuine and that no pay is to
/// be cut for strikes (other than the strike column, permpay's item 40, when it is not zero).
void attestation_block(const ListContext& ctx, const ResultsVector& totals);

/// The credit note page after its page header: credits by budget code, deductions by item
/// with the fund items merged (the program's ListItems), the balance checks, the place line
/// and a page end. `totals` keeps the merged amounts.
void credit_note_page(const ListContext& ctx, ResultsVector& totals);

/// The place of the credit note: the treasury name's characters before its first blank,
/// less the last one; empty when the name starts with a blank or has none.
std::string credit_note_place(std::string_view treasury);

}  // namespace payroll
