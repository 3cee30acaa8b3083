// What a run that writes files tells the clerk when it ends: how many employees it took,
// the total paid, and each file it wrote named as the installation names it
// ("prints\DIM1VOL.mis", "euro\F0000012.606"). The run fills the record; the screen shows
// it in a box until a key is pressed (screens/run_summary_screen.h), and a batch command
// prints the same lines. A run that
// took nobody shows "Δεν υπάρχουν εργαζόμενοι για πληρωμή" and leaves no file behind: the
// files it created are abandoned, never put in place.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "platform/dos_path.h"
#include "platform/files.h"

namespace payroll {

struct RunSummary {
  struct File {
    std::string host_path;
    std::string shown;  // code page 737, as DosPathMapper::shown_name gives it
  };

  std::size_t employees = 0;
  /// The net paid; none for a run that pays nothing (a register printout, a tax file, an
  /// analysis of the lists).
  std::optional<double> total_paid;
  /// The labels of the two figures; a run that has its own texts for them sets them (the
  /// bank converters' " Ατομα : " and " Συνολικό Ποσό : ").
  std::string employees_label = std::string("Εργαζόμενοι     : "_cp);
  std::string total_label = std::string("Σύνολο πληρωμής : "_cp);
  /// What a run that took nobody and left no file says; a kind with its own text sets it
  /// (the yearly increase's "Κανείς δεν έχει ποσό αύξησης έτους").
  std::string nobody_text = std::string("Δεν υπάρχουν εργαζόμενοι για πληρωμή"_cp);
  /// Further figures of the run, shown after the total (" Κρατήσεις : 12.60").
  std::vector<std::string> figures;
  std::vector<File> files;

  void add_file(const DosPathMapper& names, const std::string& host_path);
  bool nobody() const { return employees == 0; }
};

/// The summary as lines of code-page-737 text: "Εργαζόμενοι     : 12", "Σύνολο πληρωμής :
/// 1234.56", the further figures, then "Αρχεία:" and each file two blanks in; for a run
/// that took nobody and left no file the one line of its nobody_text (a year end of a
/// service whose records are all deleted still names what it wrote).
std::vector<std::string> run_summary_lines(const RunSummary& summary);

/// Ends a file the run created and named in the summary: when the run took someone it is
/// closed (IoError when what is buffered cannot be written); when it took nobody it is
/// abandoned, so that it never appears and a file of its name stays as it was, and it is
/// dropped from the summary.
void end_run_file(RunSummary& summary, TextFile& file);
/// The same for a file that the run's commit puts in place: closed whole under its
/// temporary name (TextFile::close_unplaced) when the run took someone; when it took
/// nobody, abandoned and dropped from the summary, with nothing to place.
std::optional<WrittenFile> end_run_file_unplaced(RunSummary& summary, TextFile& file);

/// The lines in UTF-8, one per line, for a batch command's standard output.
void write_run_summary(std::ostream& out, const RunSummary& summary);

}  // namespace payroll
