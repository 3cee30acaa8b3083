// Alpha Bank payment file: a file header, a batch header and one detail record per
// employee. Every record is 80 characters and ends in CR LF.
//
//   file header   width  content
//   1             1      "0"
//   2             3      "000"
//   3             7      sender code ("4770114")
//   4             2      debit date yy
//   5             3      diskette number, 3 digits
//   6             4      "0001"
//   7             20     reason, text
//   8, 9          1, 1   "0", "0"
//   10            3      "EUR"
//   11            31     blanks
//   12            4      debit date yyyy
//
//   batch header  width  content
//   1             1      "1"
//   2             3      "001"
//   3             2      "01"
//   4             15     debit account ("831002002007879")
//   5             6      debit date yymmdd
//   6             5      employees, 5 digits
//   7             13     total sent, cents
//   8             27     blanks
//   9             8      debit date yyyymmdd
//
//   detail        width  content
//   1             1      "2"
//   2             3      "001"
//   3             5      sequence number from 1
//   4             15     account (list columns 25-39)
//   5             10     amount sent, cents
//   6             1      "1"
//   7             1      blank
//   8             20     reason, text
//   9             24     blanks
//
// Writing to the stream is the caller's to check; nothing here fails.
#pragma once

#include <ostream>

#include "exports/bank_payment.h"

namespace payroll {

/// Writes the file for the dialog's diskette number, debit date, reason and charge.
BankTotals write_alpha(const BankList& list, const BankDialog& dialog,
                       const BankContext& context, std::ostream& out);

}  // namespace payroll
