/*
 * Turns what a run has gathered into the lines shown to the clerk and settles whether its files
 * stay. The employee count decides both, so it must be final before a file is ended.
 */
#include "store/run_summary.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/numtext.h"

namespace payroll {

// `host_path` must be the file's own path(), because dropping the file later finds its entry by
// comparing the two.
void RunSummary::add_file(const DosPathMapper& names, const std::string& host_path) {
  files.push_back({host_path, names.shown_name(host_path)});
}

std::vector<std::string> run_summary_lines(const RunSummary& s) {
  // With files still named, the summary is printed in full even for 0 employees.
  if (s.nobody() && s.files.empty()) return {s.nobody_text};
  std::vector<std::string> lines;
  lines.push_back(s.employees_label + std::to_string(s.employees));
  if (s.total_paid) lines.push_back(s.total_label + amount_text(*s.total_paid, 0, 2));
  lines.insert(lines.end(), s.figures.begin(), s.figures.end());
  if (!s.files.empty()) lines.push_back(std::string("Αρχεία:"_cp));
  for (const RunSummary::File& f : s.files) lines.push_back("  " + f.shown);
  return lines;
}

namespace {

// A file of a run that took nobody never appears, nor is it named.
void drop_run_file(RunSummary& s, TextFile& file) {
  file.abandon();
  std::erase_if(s.files, [&file](const RunSummary::File& f) { return f.host_path == file.path(); });
}

}  // namespace

void end_run_file(RunSummary& s, TextFile& file) {
  if (s.nobody())
    drop_run_file(s, file);
  else
    file.close();
}

// The caller must pass the result on to be put in place; until then the file has only its
// temporary name.
std::optional<WrittenFile> end_run_file_unplaced(RunSummary& s, TextFile& file) {
  if (!s.nobody()) return file.close_unplaced();
  drop_run_file(s, file);
  return std::nullopt;
}

void write_run_summary(std::ostream& out, const RunSummary& s) {
  for (const std::string& line : run_summary_lines(s)) out << cp737_to_utf8(line) << '\n';
}

}  // namespace payroll
