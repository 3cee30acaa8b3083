// Year end of one service's files: the employee payroll file <code>.eap compacted (deleted
// records dropped, the others in list order, each copied unchanged) and the register
// MHTR\<code>.mtr started anew with one empty record per remaining employee. Nothing of the
// year's postings is kept; the employee file as it was is kept in <code>.BAK.
//
// Order of work, so that a failure at any step leaves a usable employee file: the backup
// <code>.BAK is written as a copy first; the compacted file is written to temp.bak and the
// new register to MHTR\<code>.new; only then the new register replaces the old one and
// temp.bak replaces <code>.eap, each by one rename. A failure before the renames leaves
// <code>.eap and the register as they were; a failure between them leaves the old employee
// file with an empty register, and running year end again finishes the work. Every file
// error throws IoError with its DOS code.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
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

struct YearEndCounts {
  std::uint64_t kept = 0;
  std::uint64_t deleted = 0;
  std::uint64_t order_changes = 0;
  std::uint64_t total() const { return kept + deleted; }
};

/// The year end of service `code` in the current working folder, with the program's record
/// sizes (514/6775 in permpay, 400/5875 in subpay). `progress`, when set, hears after each
/// kept record copied how many of them are done.
YearEndCounts close_service_year(DataFiles& files, std::string_view code,
                                 const std::function<void(std::size_t, std::size_t)>& progress = {});

}  // namespace payroll
