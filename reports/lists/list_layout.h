// What every block of a payroll list prints with: the output, the paper (narrow or wide),
// the printer's control sequences, the page-header texts and the pay-items catalogue; and
// the 16 list columns. Plain values filled once per run; nothing here fails.
//
// Column widths (characters between the "│" separators), columns 1..16:
//   19, 7, 6, 6, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7  -> 130 characters with the separators.
// Column 1 holds the employee's identity; pay item i sits in column i div 3 + 2, on line
// i mod 3 of the employee's three lines.
#pragma once

#include <array>
#include <string>

#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/services_record.h"
#include "platform/printer_models.h"

namespace payroll {

inline constexpr int kListColumns = 16;
inline constexpr std::array<int, kListColumns> kColumnWidths = {19, 7, 6, 6, 7, 7, 6, 6,
                                                                6,  6, 6, 6, 6, 6, 6, 7};

/// Width of list column c (1..16).
constexpr int column_width(int c) { return kColumnWidths[static_cast<std::size_t>(c - 1)]; }
/// The list column of pay item i.
constexpr int item_column(int item) { return item / 3 + 2; }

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
};

}  // namespace payroll
