// Reading a bank list file for the bank converters, the merged summary and the charges file.
// Lines up to and including the first line containing "----" are skipped; every line after it
// up to the next line containing "----" is an employee line, whatever it holds; the line
// after those closing dashes is the totals line ("Σ Υ Ν Ο Λ Α", in a summary "Σ ύ ν ο λ α"),
// which the payroll list writes last. Columns of an employee line (counted from 1; a short
// line reads as if padded with blanks):
//
//   columns  field
//   1-39     name: the surname up to the first blank, the first name all after it (untrimmed)
//   25-39    account (15 characters)
//   40-51    amount, trimmed and read as a decimal number
//
// The amount is read from the whole of its 12 columns: amounts of 10,000,000.00 and more
// reach into columns 40 and 41, and reading from column 42 would cut their high digits. The
// list's own charge and deposit columns are not read: each bank applies its own charge.
//
// A list is paid whole or not at all, so two faults refuse it (BankFileRefused, naming the
// file and the line): an employee line whose amount is not a number ("nan", "1e9",
// "1,234.50", blank), and a list without its closing dashes and totals line, which is what a
// stopped run leaves (an empty file included). A negative amount reads as 0, so nothing is
// sent to that employee, with a warning naming the file and line.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "exports/bank_refusal.h"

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
  std::vector<std::string> warnings;  ///< code-page-737 texts, one per negative amount
};

/// Reads the whole list from `in`; `file_name` names the file in the refusals and warnings.
BankList read_bank_list(std::istream& in, std::string_view file_name);

}  // namespace payroll
