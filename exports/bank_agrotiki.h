// Αγροτική payment file: a header, one detail record per employee and a trailer, 110
// characters each, written one after the other with no record separator. C is the service's
// customer code without trailing blanks cut to 5, S its contract number without trailing
// blanks cut to 4; shorter codes shorten the records. No charge is taken: the list's amount
// is sent whole.
//
//   header   width  content
//   1        1      "1"
//   2        2      bank code ("43")
//   3        5      C
//   4        8      today's date ddmmyyyy
//   5        94     blanks
//
//   detail   width  content
//   1        1      "2"
//   2        5      C
//   3        4      S
//   4        13     account (first 13 of list columns 25-39), text
//   5        20     blanks
//   6        3      "EUR"
//   7        13     amount, cents
//   8        1      "3"
//   9        20     surname, text
//   10       6      first name, text
//   11       4      the entry's father's initials, text (blanks from a bank list)
//   12       10     blanks
//   13       8      debit date ddmmyyyy
//   14       2      blanks
//
//   trailer  width  content
//   1        1      "3"
//   2        2      bank code ("43")
//   3        5      C
//   4        7      employees, 7 digits
//   5        15     total, cents
//   6        80     blanks
//
// Writing to the stream is the caller's to check; nothing here fails.
#pragma once

#include <ostream>

#include "exports/bank_payment.h"

namespace payroll {

/// Writes the file for the dialog's debit date; the totals carry no charges.
BankTotals write_agrotiki(const BankList& list, const BankDialog& dialog,
                          const BankContext& context, std::ostream& out);

}  // namespace payroll
