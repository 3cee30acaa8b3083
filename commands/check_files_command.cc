/*
 * Builds the service comparison as a page of text and prints it. comparison_table asks for the
 * counts of one service after another, place writes the resulting cell into a row string at its
 * screen position, and the rows are then joined under the heading. The text stays in code page
 * 737, one byte a character, until run_check_files_command converts the whole table for output;
 * the column arithmetic depends on that.
 */
#include "commands/check_files_command.h"

#include <optional>

#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/text.h"
#include "reports/register/files_comparison.h"

namespace payroll {

namespace fs = std::filesystem;

namespace {

struct CheckFilesRequest {
  bool admin = false;
};

const Flag<CheckFilesRequest> kCheckFilesFlags[] = {
    {{"--admin"}, [](CheckFilesRequest& r, const std::string&) { r.admin = true; }},
};

/// Writes `text` into the screen row from column x (1-based).
void place(std::string& row, int x, const std::string& text) {
  // x must be at least 1, since x - 1 is turned into an unsigned offset.
  const std::size_t at = static_cast<std::size_t>(x - 1);
  if (row.size() < at) row.resize(at, ' ');
  // Overwrites what lies under the text and lets the rest lengthen the row: "xyz" at x = 4 in
  // "abcd" replaces one byte and gives "abcxyz".
  row.replace(at, std::min(text.size(), row.size() - at), text);
}

/// The table in code page 737, one line a row.
std::string comparison_table(DataFiles& data, const ServicesTable& services) {
  std::vector<std::string> rows;
  std::vector<std::string> mismatches;
  std::uint64_t total_active = 0;
  for (int i = 1; i <= services.count(); ++i) {
    const ServicesRecord& service = services.at(i);
    const auto [x, y] = comparison_place(i);
    // A later service can return to a row that already exists, in another column, so the list is
    // only lengthened here and never cut.
    if (rows.size() < static_cast<std::size_t>(y)) rows.resize(static_cast<std::size_t>(y));
    std::string cell = comparison_title(service);
    if (const std::optional<ServiceFileCounts> c = service_file_counts(data, service)) {
      if (c->employee_records() != c->register_records) mismatches.push_back(count_mismatch_text(service, *c));
      cell += comparison_active(*c) + comparison_deleted(*c);
      total_active += c->active;
    } else {
      cell += kNoEmployeeFile;
    }
    place(rows[static_cast<std::size_t>(y - 1)], x, cell);
  }
  std::string table = files_comparison_heading() + "\n" + std::string(80, "─"_cp[0]) + "\n";
  // The first two screen rows are left out because the heading and the rule stand in their place.
  // An empty services list gives no rows and goes straight on to the closing line.
  for (std::size_t r = 2; r < rows.size(); ++r) table += trim_right(rows[r]) + "\n";
  for (const std::string& m : mismatches) table += m + "\n";
  return table + files_comparison_total(services.count(), total_active) + "\n";
}

}  // namespace

const CommandUsage& check_files_command() {
  static const CommandUsage usage{"--check-files", Programs::both,
                                "the file comparison of the register utilities",
                                {rows_of(kCheckFilesFlags)}};
  return usage;
}

int run_check_files_command(const std::vector<std::string>& arguments, Program program,
                            const fs::path& root, std::ostream& out, std::ostream& err) {
  return run_framed(check_files_command(), program, err, [&] {
    const CheckFilesRequest request = read_request(kCheckFilesFlags, arguments, program);
    Installation installation(root, program, request.admin);
    // Everything is read before anything is written, so a failure writes nothing.
    const std::string table =
        comparison_table(installation.data(), installation.data().load_services_list());
    out << cp737_to_utf8(table);
    return 0;
  });
}

}  // namespace payroll
