// Fuzz body of what the bank file screen reads from a file of the printouts' folder: the
// listing of the service's files with the description from the first line, the view's
// layout, the two printings, the charges file and the merged summary of a bank list. The
// first byte chooses the file's extension (a bank list, a charges file, a summary or another
// file), the charge and the printing options; the rest is the file.
//
// Properties: the file is listed once under its name with at most 25 characters of
// description, as a bank list exactly for ".el", ".kra" and ".sum"; the view's lines hold no
// line feed; a bank list prints at most 60 lines and the top margin to a page; a plain file
// prints a page end for every empty line; for a bank list that reads (one not refused for an
// unreadable amount or a missing closing line), the merged summary of the list taken twice
// (once with the charge) adds up to twice the list's amounts, and no person's charge passes
// the person's amount.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/fuzz_support.h"
#include "core/base/numtext.h"
#include "exports/bank_charges.h"
#include "exports/bank_file_list.h"
#include "exports/bank_file_print.h"
#include "exports/bank_file_view.h"
#include "exports/bank_files.h"
#include "exports/bank_merge.h"
#include "exports/bank_refusal.h"
#include "platform/dos_path.h"
#include "platform/files.h"
#include "platform/testing_temp_folder.h"

namespace payroll {

namespace bank_file_screen_fuzzing {

class Recorded final : public ReportOutput {
 public:
  void write(std::string_view bytes) override { text += bytes; }
  std::string text;
};

inline std::size_t count_of(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, at + 1))
    ++n;
  return n;
}

// An installation with its printouts' folder, made once per process and removed at its end.
struct Installation {
  Installation() { root.make_folders("prints"); }
  testing::TempFolder root;
};

}  // namespace bank_file_screen_fuzzing

inline void fuzz_bank_file_screen(FuzzInput data) {
  using namespace bank_file_screen_fuzzing;
  static const Installation installation;
  const std::string folder = installation.root / "prints";

  std::string_view bytes = fuzz_text(data);
  const unsigned char choice = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
  if (!bytes.empty()) bytes.remove_prefix(1);
  static const char* const kExtensions[] = {".el1", ".KRA", ".sum", ".txt"};
  const std::string name = std::string("SCH1") + kExtensions[choice % 4];
  const double charge = (choice >> 2 & 3) * 0.15;
  for (const FolderEntry& e : list_folder(folder)) delete_file(folder + "/" + e.name);
  std::ofstream(folder + "/" + name, std::ios::binary) << bytes;

  const BankFileListing listing = list_bank_files(folder, "SCH1");
  fuzz_require(listing.entries.size() == 1 && listing.entries[0].name == name && !listing.more,
               "the file is listed once under its name");
  const BankFileEntry& entry = listing.entries[0];
  fuzz_require(entry.description.size() <= 25, "a description has at most 25 characters");
  fuzz_require((entry.kind == BankFileKind::bank_list) == (choice % 4 != 3),
               "bank lists are the .el, .kra and .sum files");

  for (const ViewLine& line : lay_out_file(bytes, printer_sequences(PrinterModel::epson)))
    for (const ViewCell& cell : line.cells)
      fuzz_require(cell.ch != '\n', "a line of the view holds no line feed");

  TextFile file = TextFile::open_read(folder + "/" + name);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = file.read_line()) lines.push_back(std::move(*line));
  Recorded as_list, plain;
  print_as_bank_list(lines, as_list, choice & 16, choice & 32);
  std::string_view printed = as_list.text;
  while (!printed.empty()) {
    const std::size_t end = std::min(printed.find('\f'), printed.size());
    fuzz_require(count_of(printed.substr(0, end), "\r\n") <= kBankListPrintedPage + 1,
                 "a printed bank list page has at most 60 lines and its top margin");
    printed.remove_prefix(std::min(end + 1, printed.size()));
  }
  print_plain_file(lines, plain);
  std::size_t empty = 0;
  for (const std::string& line : lines) empty += line.empty();
  fuzz_require(count_of(plain.text, "\f") >= empty, "every empty line is a page end");

  const DosPathMapper paths({installation.root.path(), "", {}});
  BankList list;
  try {
    list = read_bank_list_file("PRINTS\\" + name, paths);
  } catch (const BankFileRefused&) {
    return;  // an unreadable amount or a list without its closing line is refused whole
  }
  Recorded charges, summary;
  write_charges_file(charges, "ΣΧΟΛΕΙΟ", list, charge);
  const std::vector<MergedPerson> people = merge_bank_lists({{list, false}, {list, true}}, charge);
  write_merged_summary(summary, SummaryOutput::file, "ΣΧΟΛΕΙΟ", "ΤΙΤΛΟΣ", people);
  double listed = 0, merged = 0;
  for (const BankListEntry& e : list.entries) listed += 2 * e.amount;
  for (const MergedPerson& p : people) {
    merged += p.amount;
    fuzz_require(p.charge >= 0 && p.charge <= p.amount, "a charge never passes the amount");
  }
  // Amounts are in cents: each addition may round by half a cent.
  fuzz_require(std::fabs(merged - listed) <= 0.01 * static_cast<double>(list.entries.size() + 1),
               "the summary adds up to the lists' amounts");
}

}  // namespace payroll
