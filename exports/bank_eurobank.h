// EuroBank payment file: one header record, then one detail record per employee in list
// order, each ending in CR LF. K is the service's customer code cut to 7 and P the payroll
// number in 6 digits; the customer code and debit account are cut, never padded.
//
//   header               width  content
//   1                    7      K
//   2                    6      P
//   3                    1      "H"
//   4                    20     service debit account (first 20 characters)
//   5                    5      employees, 5 digits
//   6                    13     total sent, cents
//   7                    8      debit date yyyymmdd
//   8                    2      "00"
//   9                    30     reason, text
//   10                   18     "0" x 18
//   11                   3      header code ("077")
//   12                   10     "Α/θμια Εκπ"
//   13                   14     "0" x 14
//
//   detail               width  content
//   1, 2                 7, 6   K, P
//   3                    6      sequence number from 1
//   4                    1      "D"
//   5                    5      detail code ("00260")
//   6                    15     account (list columns 25-39)
//   7                    3      "000"
//   8                    10     amount sent, cents
//   9                    2      "00"
//   10                   30     blanks
//   11                   18     "0" x 18
//   12                   10     blanks
//
// Writing to the stream is the caller's to check; nothing here fails.
#pragma once

#include <ostream>

#include "exports/bank_payment.h"

namespace payroll {

/// Writes the file for the dialog's payroll number, debit date, reason and charge.
BankTotals write_eurobank(const BankList& list, const BankDialog& dialog,
                          const BankContext& context, std::ostream& out);

}  // namespace payroll
