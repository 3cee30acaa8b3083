// iban.csv, the IBANs of the employees of a staff folder, as a spreadsheet saves it: one row
// per employee, the tax number in the first column and the IBAN in the second (further
// columns, a name for the clerk's eye, are not read). The reading is that of CSV files:
// * a byte-order mark at the start is skipped; rows end in CR LF, LF or CR;
// * the separator is ";" when the first row holds one outside quotes (spreadsheets of
//   locales with a decimal comma write ";"), otherwise ",";
// * a field in double quotes may hold the separator and line ends, and "" stands for ";
// * the first row is a heading, and not read, when its first field is not a number;
// * rows without an IBAN (a spreadsheet's blank rows, a list of the staff not yet filled
//   in) are skipped, so that the record's IBAN, if any, serves;
// * a tax number of fewer than nine digits gets its leading zeros back, which a spreadsheet
//   drops when it takes the column for numbers.
// The IBAN is kept as written (checked where it is used). A quote left open, or a tax number
// that is not one to nine digits, refuses the file (BankFileRefused naming the file and the
// row's first line); a tax number given twice with two IBANs keeps both lines, for the clerk to settle.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "exports/bank_refusal.h"

namespace payroll {

inline constexpr char kIbanFileName[] = "iban.csv";

struct IbanRow {
  int line = 0;          ///< the first line of the row, counted from 1
  std::string iban;      ///< the second field as written
  int second_line = 0;   ///< a later row of the tax number with another IBAN; 0 when none
};

/// Rows by tax number (nine digits).
using IbanTable = std::map<std::string, IbanRow>;

/// A tax number as the table keys it: blanks around it dropped, then leading zeros up to nine
/// digits, which spreadsheets drop from an 8-digit number ("12345678" is "012345678").
std::string nine_digit_tax_number(std::string_view tax_number);

/// Reads the whole file's bytes; `file_name` names it in a refusal.
IbanTable read_iban_csv(std::string_view bytes, std::string_view file_name);

}  // namespace payroll
