// The bank list file a payroll list run writes beside the paper list: one line per employee
// paid with account, amount, bank charge and amount deposited, between a heading and a totals
// line. Lines end in CR LF, the last one too. Amounts are right-aligned with two decimals.
//
//   line   content
//   1      service name left-aligned in 29, list title right-aligned in 40
//   2      empty
//   3      the column heading
//   4      74 times "-"
//   5..    one employee line each (below)
//   next   74 times "-"
//   last   3 blanks, "Σ Υ Ν Ο Λ Α", 25 blanks, Σ amount (12), Σ charge (10), Σ deposit (13)
//
//   columns  width  employee line
//   1-18     18     name as printed on the lists, left-aligned, cut at 18
//   19-24    6      blanks
//   25-39    15     bank account, left-aligned
//   40-51    12     amount A
//   52-61    10     bank charge C
//   62-74    13     A - C
//
// Writing to the stream is the caller's to check (the file layer ends the program on a
// failed write); nothing here fails.
#pragma once

#include <string>
#include <string_view>

#include "core/base/output_buffer.h"
#include "core/base/program.h"
#include "core/base/report_output.h"
#include "core/records/results.h"

namespace payroll {

/// The amount of an employee's line: the first half-month instalment when there is a second
/// one, otherwise the whole net amount.
double bank_list_amount(double net, double first_instalment, double second_instalment);

/// The same from the program's results: permpay's net (item 42) and its instalments (43,
/// 44); subpay's amount paid "ΣΤΟ ΔΙΚΑΙΟΥΧΟ" (item 36, the net less the employee's ΙΚΑ)
/// and its instalments (37, 38).
double bank_list_amount(const ResultsVector& items, Program program);

/// The charge of the list: 0.30 a transfer, or the whole amount when it is below 0.30.
double bank_list_charge(double amount);

/// Lines 1 to 4.
std::string bank_list_heading(std::string_view service_name, std::string_view list_title);

/// One employee line with its charge worked out.
std::string bank_list_line(std::string_view name, std::string_view account, double amount);

/// The closing dashes and the totals line.
std::string bank_list_totals(double total_amount, double total_charge);

/// Writes one list: the heading comes with the first employee, so a run that pays nobody
/// leaves the file empty; finish() writes the totals when at least one employee was written.
class BankListWriter {
 public:
  BankListWriter(ReportOutput& out, std::string_view service_name, std::string_view list_title);

  void add(std::string_view name, std::string_view account, double amount);
  void finish();

  int employees() const { return employees_; }

 private:
  ReportOutput& out_;
  OutputBuffer buf_;  ///< an employee line, built in place and written whole
  std::string service_name_;
  std::string list_title_;
  int employees_ = 0;
  double total_amount_ = 0;  ///< Σ A, kept in cents
  double total_charge_ = 0;  ///< Σ C, kept in cents
};

}  // namespace payroll
