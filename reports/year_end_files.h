// Year end of one service's files: the employee payroll file <code>.eap compacted (deleted
// records dropped, the others in list order, each copied unchanged), the register
// MHTR\<code>.mtr kept unchanged as MHTR\<code>.<year>.mtr (the year that closes) and started
// anew with one empty record per remaining employee, and the employee file as it was kept in
// <code>.BAK.
//
// Order of work:
//   1. Checks, before anything is written: both files open for reading and writing (the
//      "mhtr" folder is there), and no archive of that year exists (a year is closed once:
//      a second run would empty the new register again).
//   2. The new files are written completely under their own names and flushed to the disk:
//      <code>.eap.new (compacted), MHTR\<code>.mtr.new (empty), <code>.BAK.new (a copy of
//      <code>.eap). Creating them is the test that both folders can be written.
//   3. The journal <code>.yend (shell/rename_journal.h) is written and flushed. It is the
//      point of no return.
//   4. Renames: the register to its archive name, <code>.eap.new over <code>.eap,
//      MHTR\<code>.mtr.new into place, <code>.BAK.new over <code>.BAK; the folders are
//      flushed and the journal deleted.
//
// Recovery rule: a failure before the journal (a full disk, a folder that cannot be written)
// deletes the new files: the old pair and the previous <code>.BAK are as they were. From the
// journal on, year end is always finished, never undone: a failure or a kill leaves the
// journal, and the next opening of either file of the service (shell/data_files.h) or the
// next year end of the service runs the renames still to do, which gives the new pair, the
// archive and the new <code>.BAK. New files without a journal are what a run killed before
// its journal left; the next year end of the service deletes them. Every file error throws
// IoError with its DOS code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data_files.h"

namespace payroll {

/// Where the records of the compacted file come from, and the counts the year end shows.
struct CompactionPlan {
  /// The old 0-based positions of the kept records, in their new order.
  std::vector<std::uint64_t> positions;
  std::uint64_t deleted = 0;
  /// One for every step to the left while a record found its place in the order tree.
  std::uint64_t order_changes = 0;
};

/// The order tree over the records' list_order values (0 marks a deleted record): each
/// kept record goes left of a larger list_order and right of a smaller or equal one, so
/// records with the same list_order keep their file order.
CompactionPlan plan_compaction(std::span<const std::uint16_t> list_orders);

/// The year end of one service, checked and planned before anything is written.
struct YearEndPlan {
  std::string code;
  /// The year that closes; its register is kept as MHTR\<code>.<year>.mtr.
  int year = 0;
  CompactionPlan compaction;
  /// The archive of that year exists: the year was closed already and is not closed again.
  bool already_closed = false;
};

/// Reads the employee payroll file of service `code` in the current working folder and
/// checks its files (step 1 above); IoError when a file or folder is missing or cannot be
/// opened for writing.
YearEndPlan plan_year_end(DataFiles& files, std::string_view code, int year);

/// The DOS name of the archive of a closed year, e.g. "MHTR\SCH1.2026.mtr".
std::string register_archive_name(std::string_view code, int year);

/// The steps of a year end after its checks, in the order they run; archive_register to
/// remove_journal are the journal's renames and its deletion, in its order.
enum class YearEndStep {
  write_employee_file,
  write_register,
  write_backup,
  write_journal,
  archive_register,
  replace_employee_file,
  place_register,
  replace_backup,
  remove_journal,
};
/// Called before each step (tests stop the work there).
using YearEndStepHook = std::function<void(YearEndStep)>;

struct YearEndCounts {
  std::uint64_t kept = 0;
  std::uint64_t deleted = 0;
  std::uint64_t order_changes = 0;
  std::uint64_t total() const { return kept + deleted; }
};

/// Called after each kept record copied into the new employee file, with how many of them
/// are done (a progress line).
using YearEndProgress = std::function<void(std::size_t done, std::size_t total)>;

/// Runs steps 2 to 4 of a plan that is not already_closed, with the program's record sizes
/// (514/6775 in permpay, 400/5875 in subpay).
YearEndCounts close_service_year(DataFiles& files, const YearEndPlan& plan,
                                 const YearEndStepHook& before_step = {},
                                 const YearEndProgress& progress = {});

/// What an earlier year end of the service left behind, found and dealt with.
enum class InterruptedYearEnd {
  none,
  /// Killed or failed after its journal: the switch to the new files was finished now.
  finished,
  /// Killed before its journal: its new files were deleted; the old ones never changed.
  discarded,
};
InterruptedYearEnd resume_year_end(DataFiles& files, std::string_view code);

}  // namespace payroll
