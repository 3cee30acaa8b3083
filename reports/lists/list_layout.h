// What every block of a payroll list prints with: the output, the paper (narrow or wide),
// the printer's control sequences, the page-header texts, the pay-items catalogue and the
// program's list items (its columns and the items the closing blocks read). Plain values
// filled once per run; nothing here fails.
//
// Column 1 holds the employee's identity; pay item i sits in column i div 3 + 2, on line
// i mod 3 of the employee's three lines. Column widths (characters between the "│"
// separators):
//   permpay, columns 1..16 (items 0..44):
//     19, 7, 6, 6, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7  -> 130 characters with the separators
//   subpay, columns 1..14 (items 0..38), each as wide as its widest column header:
//     19, 7, 6, 6, 7, 7, 7, 6, 6, 6, 6, 7, 6, 7        -> 118 characters
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/base/program.h"
#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/services_record.h"
#include "platform/printer_models.h"

namespace payroll {

/// The list column of pay item i.
constexpr int item_column(int item) { return item / 3 + 2; }

/// A fund's item that the credit note shows in the line of another: `into` += `from`.
struct MergedItems {
  int into;
  int from;
};

/// The amount columns 2..n of an employee line, laid out once per program: the line with every
/// column blank and closed by its "│", and for column c the offset of its "│" in it at
/// ends[c - 2], so that an amount right-aligned in the column ends just before it.
struct AmountLineLayout {
  std::string blank;
  std::vector<int> ends;
};

/// The layout of the amount columns of `column_widths` (column 1 the identity, left out).
AmountLineLayout amount_line_layout(std::span<const int> column_widths);

/// What a program's lists read of its pay items. The credit note proves
///   sum of credit_items = gross,
///   sum of deduction_lines (after the merges) = sum of deduction_totals,
///   sum of deduction_totals + paid = gross.
struct ListItems {
  /// Widths of columns 1..n (column 1 the identity), every item in one of them.
  std::span<const int> column_widths;
  int gross;
  /// The employer shares' sum among the earnings (permpay 13; subpay 14, ΤΣΜΕΔΕ's).
  int employer;
  /// The amount paid to the employees ("ΣΤΟΥΣ ΔΙΚΑΙΟΥΧΟΥΣ") and its two instalments.
  int paid;
  int first_instalment;
  int second_instalment;
  int strike;
  /// The credits of the credit note, by budget code.
  std::span<const int> credit_items;
  std::span<const MergedItems> merges;
  std::span<const int> deduction_lines;
  std::span<const int> deduction_totals;
  /// The income tax, and the items a differences run differences, in their order.
  int income_tax;
  std::span<const int> differenced;
  /// amount_line_layout(column_widths), made with the items.
  AmountLineLayout amount_line;

  int columns() const { return static_cast<int>(column_widths.size()); }
  /// Width of list column c (1..columns()).
  int column_width(int c) const { return column_widths[static_cast<std::size_t>(c - 1)]; }
  /// Characters of a border line: the columns and their separators.
  int line_width() const;
};

/// permpay's 45 items: gross 14, net 42 paid in 43 and 44, strike 40, deductions 15..40
/// (41) with the funds merged (17 += 18, 19 += 20 + 21, 25 += 26 + 27); differences over
/// items 0..40, the tax 15.
const ListItems& permpay_list_items();
/// subpay's 39 items: gross 15 (credits 0..10, 12, 13, 14), the amount paid 36 in 37 and
/// 38, strike 27; deductions 16..30 with the ΤΣΜΕΔΕ items merged (20 += 21 + 23) and the
/// two ΙΚΑ shares 33 and 34, totalling items 31 + 35; differences over items 0..30 and
/// the ΙΚΑ block 33..35, the tax 16.
const ListItems& subpay_list_items();
const ListItems& list_items(Program program);

struct ListPaper {
  bool wide = false;
  /// The "Windows" model: border lines are drawn with "_" only.
  bool plain_borders = false;
  PrinterSequences sequences;
  /// Start-up option KENHGRAM: an empty line opens every page header.
  bool kenhgram = false;
};

/// The paper of a run on printer model `model`.
ListPaper list_paper(bool wide, PrinterModel model, bool kenhgram);

/// The texts of the page header and the list heading.
struct ListHeader {
  std::string ministry_heading;
  bool administrative = false;
  int year = 0;
  ServicesRecord service;
  /// The period name and year ("ΜΑΡΤΙΟΣ 2010", "ΔΩΡΟ ΠΑΣΧΑ 2010").
  std::string list_title;
  /// The document's title before capitals ("Μισθοδοτική Κατάσταση").
  std::string heading_title;
  /// "Τρίμηνες Αποδοχές": the heading gets the quarterly line.
  bool quarterly = false;
};

/// One run's printing context; the references outlive the run.
struct ListContext {
  ReportOutput& out;
  const ListPaper& paper;
  const ListHeader& header;
  const PayItemsCatalogue& catalogue;
  const ListItems& items = permpay_list_items();
};

}  // namespace payroll
