// Reading a bank list file for the bank converters. Lines up to and including the first line
// containing "----" are skipped; every line after it up to the next line containing "----"
// (or the end of the file) is an employee line, whatever it holds. Columns of an employee
// line (counted from 1; a short line reads as if padded with blanks):
//
//   columns  field
//   1-39     name: the surname up to the first blank, the first name all after it (untrimmed)
//   25-39    account (15 characters)
//   42-51    amount, trimmed and read as a decimal number
//
// The list's own charge and deposit columns are not read: each bank applies its own charge.
// Nothing is fatal: an amount that is not a number, or is negative, reads as 0 so the
// employee's record is still written, and a warning with the file name and line number says
// so (`PRINTS\SCH1.el3: line 7: amount "12,a" is not a number`).
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

struct BankListEntry {
  int line_number = 0;     ///< counted from 1 in the file
  std::string surname;
  std::string first_name;
  std::string account;     ///< always 15 characters
  double amount = 0;       ///< rounded to cents, never negative
  /// Written by the Αγροτική file after the first name: blank from a bank list, the first
  /// four characters of the father's name in the file made from the register.
  std::string father_initials;
};

struct BankList {
  std::string title;       ///< line 1 from column 40, leading blanks removed
  std::vector<BankListEntry> entries;
  std::vector<std::string> warnings;  ///< code-page-737 texts, one per doubtful line
};

/// Reads the whole list from `in`; `file_name` only names the file in the warnings.
BankList read_bank_list(std::istream& in, std::string_view file_name);

}  // namespace payroll
