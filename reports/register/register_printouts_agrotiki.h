// The Αγροτική bank payment file made from one register slot instead of a bank list: the
// layout of the bank's file (exports/bank_agrotiki.h), one detail record per employee whose
// slot counts as written, except that the four characters after the first name carry the
// first four of the father's name. The amount paid is the first or second half of the net
// (items 43, 44) of a month slot and the whole net (item 42) of a bonus slot; in subpay's
// register the two halves of the amount paid (items 37, 38) and the amount paid (item 36). Beside the file
// a control listing: account, name and amount per employee, then the count, the total, the
// debit date and the file's name. File errors are the files' IoError.
#pragma once

#include <ostream>
#include <string_view>

#include "exports/bank_payment.h"
#include "reports/register/register_printouts.h"

namespace payroll {

/// Which slot pays, and which half of a month slot's net (ignored for slots 13 to 15).
struct RegisterPaymentChoice {
  int slot = 1;             ///< 1..15
  bool second_half = false;
};

/// The amount slot `choice.slot` of the record pays.
double register_payment(const RegisterRecord& record, const RegisterPaymentChoice& choice);

/// Writes the payment file to `file` and the control listing to `ctx.out`; `file_name` is
/// the name the listing shows. Returns the count and the total.
BankTotals agrotiki_from_register(const RegisterPrintoutContext& ctx, const RegisterSources& sources,
                                  const RegisterPaymentChoice& choice, const BankDialog& dialog,
                                  const BankContext& bank, std::string_view file_name,
                                  std::ostream& file);

}  // namespace payroll
