// Πειραιώς payment file: a header, one detail record per employee and, when any charge was
// taken, a charges record last. Every record is 132 characters and ends in CR LF.
//
//   header   width  content
//   1        1      "M"
//   2        6      debit date yymmdd
//   3        16     description, text
//   4        13     ordering account ("2243599897002")
//   5        2      diskette number, 2 digits
//   6        4      bank code ("1365")
//   7        3      "EUR"
//   8        15     total sent plus total charges, cents
//   9        5      employees plus one, 5 digits (the charges record is counted even when
//                   there is none: the bank's format as the office has always sent it)
//   10       67     blanks
//
//   detail   width  content
//   1        1      "D"
//   2        13     account (first 13 of list columns 25-39); the charges record has the
//                   charges account ("5243008628813") here
//   3        15     amount sent (charges record: total charges), cents
//   4        103    blanks
//
// Writing to the stream is the caller's to check; nothing here fails.
#pragma once

#include <ostream>

#include "exports/bank_payment.h"

namespace payroll {

/// Writes the file for the dialog's debit date, description (reason), charge and diskette.
BankTotals write_piraeus(const BankList& list, const BankDialog& dialog,
                         const BankContext& context, std::ostream& out);

}  // namespace payroll
