// The merged summary of several bank list files: every person (name and account, columns
// 1-39 of the list line) once, with the amounts of all the lists added up and the bank
// charge of the lists marked "με κράτηση" added to it. A person whose charge comes to more
// than the amount gets no charge. Pure: the lists are read by the caller; nothing fails.
//
//   line   content
//   1      service name left-aligned in 29, the title right-aligned in 40
//   2      empty
//   3      the column heading
//   4      77 times "-"
//   5..    one line per person in key order (below)
//   next   77 times "-"
//   last   the totals: "    Σ ύ ν ο λ α " (file) or "      Σ ύ ν ο λ α " (printer, screen),
//          25 blanks, Σ amount (10), Σ charge (10), Σ deposit (13 file, 10 otherwise)
//
//   person line       file (".sum")          printer and screen
//   running number    -                      3 columns and a blank
//   key               39                     39
//   amount            12                     10
//   charge            10                     10
//   deposit           13                     10 (the totals line too)
//
// The file output is itself a bank list file (the amount ends at column 51), so a summary
// can be merged again or given to the bank converters. The screen output ends with
// " Εγγραφές   : " and the number of people; the printer gets a page end after every 55
// people and at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/report_output.h"
#include "exports/bank_list_reader.h"

namespace payroll {

/// A marked bank list: mark 1 "χωρίς κράτηση", mark 2 "με κράτηση".
struct MarkedBankList {
  BankList list;
  bool with_charge = false;
};

struct MergedPerson {
  std::string key;    ///< columns 1-39 of the list line: name and account
  double amount = 0;  ///< in cents
  double charge = 0;  ///< in cents; 0 when the charges came to more than the amount
  double deposit() const;
};

/// Columns 1-39 of the line an entry was read from (the reader split them at the first blank).
std::string bank_list_key(const BankListEntry& entry);

/// The people of all the lists in key order (compared as bytes): each line adds its amount
/// to its person, and in a list marked with charge also `charge` to the person's charge.
std::vector<MergedPerson> merge_bank_lists(const std::vector<MarkedBankList>& lists, double charge);

enum class SummaryOutput { screen, printer, file };

/// Returns the total of the deposits, as its totals line prints it.
double write_merged_summary(ReportOutput& out, SummaryOutput kind, std::string_view service_name,
                            std::string_view title, const std::vector<MergedPerson>& people);

}  // namespace payroll
