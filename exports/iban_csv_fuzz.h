// Fuzz body of the iban.csv reader: any bytes read or are refused (BankFileRefused), with no
// other fault; in a file that reads, every tax number is nine digits, every IBAN given, and
// a second line of a tax number comes after its first.
#pragma once

#include <algorithm>
#include <string>

#include "core/base/fuzz_support.h"
#include "exports/iban_csv.h"

namespace payroll {

inline void fuzz_iban_csv(FuzzInput data) {
  IbanTable table;
  try {
    table = read_iban_csv(fuzz_text(data), "iban.csv");
  } catch (const BankFileRefused&) {
    return;
  }
  for (const auto& [tax_number, row] : table) {
    fuzz_require(tax_number.size() == 9 && std::all_of(tax_number.begin(), tax_number.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; }),
                 "a tax number is nine digits");
    fuzz_require(!row.iban.empty(), "a row read has an IBAN");
    fuzz_require(row.line >= 1 && (row.second_line == 0 || row.second_line > row.line),
                 "a second line comes after the first");
  }
}

}  // namespace payroll
