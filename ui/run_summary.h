// What a run that writes files tells the clerk when it ends: how many employees it took,
// the total paid, and each file it wrote named as the installation names it
// ("prints\DIM1VOL.mis", "euro\F0000012.606"). The run fills the record; the screen shows
// it in a box until a key is pressed, and a batch command prints the same lines. A run that
// took nobody shows "Δεν υπάρχουν εργαζόμενοι για πληρωμή" and leaves no file behind.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "platform/dos_path.h"
#include "ui/screen.h"

namespace payroll {

struct RunSummary {
  struct File {
    std::string host_path;
    std::string shown;  // code page 737, as DosPathMapper::shown_name gives it
  };

  std::size_t employees = 0;
  /// The net paid; none for a run that pays nothing (a register printout, a tax file).
  std::optional<double> total_paid;
  /// The labels of the two figures; a run that has its own texts for them sets them (the
  /// bank converters' " Ατομα : " and " Συνολικό Ποσό : ").
  std::string employees_label = std::string("Εργαζόμενοι     : "_cp);
  std::string total_label = std::string("Σύνολο πληρωμής : "_cp);
  /// Further figures of the run, shown after the total (" Κρατήσεις : 12.60").
  std::vector<std::string> figures;
  std::vector<File> files;

  void add_file(const DosPathMapper& names, const std::string& host_path);
  bool nobody() const { return employees == 0; }
};

/// The summary as lines of code-page-737 text: "Εργαζόμενοι     : 12", "Σύνολο πληρωμής :
/// 1234.56", the further figures, then "Αρχεία:" and each file two blanks in; for a run
/// that took nobody and left no file the one line "Δεν υπάρχουν εργαζόμενοι για πληρωμή"
/// (a year end of a service whose records are all deleted still names what it wrote).
std::vector<std::string> run_summary_lines(const RunSummary& summary);

/// A run that took nobody: its files are removed (what they held was emptied when the run
/// opened them) and dropped from the summary. Removal errors are ignored: the file then
/// stays, listed as written.
void discard_empty_run(RunSummary& summary);

/// The lines in a framed box in the work area, its frame from row `top` (a run whose own
/// report stands there puts it lower), "Πάτα ένα πλήκτρο ..." on the help row, one key (Esc
/// sets escape_pressed); the covered cells and the help row are put back.
void show_run_summary(Screen& screen, const RunSummary& summary, int top = 8);

/// The lines in UTF-8, one per line, for a batch command's standard output.
void write_run_summary(std::ostream& out, const RunSummary& summary);

}  // namespace payroll
