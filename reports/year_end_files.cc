#include "reports/year_end_files.h"

#include <cerrno>
#include <string>

#include "core/base/failure.h"
#include "platform/files.h"
#include "shell/rename_journal.h"

namespace payroll {

namespace {

// A new file is written under the name it will have, with this added.
constexpr char kNewSuffix[] = ".new";
// Zero records written at a time when the register is made anew.
constexpr std::size_t kZeroBlockRecords = 64;

struct TreeNode {
  std::uint16_t list_order;
  std::uint64_t position;
  int left = -1;
  int right = -1;
};

// The nodes live in one vector and go together when the service is done.
class OrderTree {
 public:
  void insert(std::uint16_t list_order, std::uint64_t position, std::uint64_t& order_changes) {
    nodes_.push_back({list_order, position});
    const int added = static_cast<int>(nodes_.size()) - 1;
    if (added == 0) return;
    // The right edge of the tree holds ever larger list orders: a record not smaller than
    // the last of them would walk the whole edge without a step to the left, so it goes
    // straight to its end. A file already in list order is then placed in linear time.
    TreeNode& last = nodes_[static_cast<std::size_t>(rightmost_)];
    if (list_order >= last.list_order) {
      last.right = added;
      rightmost_ = added;
      return;
    }
    int at = 0;
    for (;;) {
      TreeNode& node = nodes_[static_cast<std::size_t>(at)];
      const bool go_left = list_order < node.list_order;
      if (go_left) ++order_changes;
      int& next = go_left ? node.left : node.right;
      if (next < 0) {
        next = added;
        return;
      }
      at = next;
    }
  }

  /// Positions in order (left subtree, node, right subtree); iterative, as a file already
  /// in list order makes the tree one long chain to the right.
  std::vector<std::uint64_t> in_order() const {
    std::vector<std::uint64_t> out;
    out.reserve(nodes_.size());
    std::vector<int> pending;
    int at = nodes_.empty() ? -1 : 0;
    while (at >= 0 || !pending.empty()) {
      for (; at >= 0; at = nodes_[static_cast<std::size_t>(at)].left) pending.push_back(at);
      const TreeNode& node = nodes_[static_cast<std::size_t>(pending.back())];
      pending.pop_back();
      out.push_back(node.position);
      at = node.right;
    }
    return out;
  }

 private:
  std::vector<TreeNode> nodes_;
  int rightmost_ = 0;
};

std::string host(DataFiles& files, const std::string& dos_name) {
  return files.mapper().map(dos_name).path;
}

// The host names of one service's year end. The names that exist are resolved as they are
// spelt on the disk, so every file keeps its spelling through the renames.
struct YearEndNames {
  YearEndNames(DataFiles& files, std::string_view code)
      : employee_file(host(files, std::string(code) + ".eap")),
        new_employee_file(employee_file + kNewSuffix),
        register_file(host(files, "MHTR\\" + std::string(code) + ".mtr")),
        new_register(register_file + kNewSuffix),
        backup(host(files, std::string(code) + ".BAK")),
        new_backup(backup + kNewSuffix),
        journal(files.year_end_journal(code)) {}

  std::vector<Rename> renames(const std::string& archive) const {
    return {{register_file, archive},
            {new_employee_file, employee_file},
            {new_register, register_file},
            {new_backup, backup}};
  }

  std::string employee_file, new_employee_file;
  std::string register_file, new_register;
  std::string backup, new_backup;
  std::string journal;
};

// The files a year end writes before its journal. Unless the journal took them over, they
// are deleted when the work stops (a failure thrown through here), so a failed year end
// leaves nothing of itself.
class NewFiles {
 public:
  NewFiles() = default;
  NewFiles(const NewFiles&) = delete;
  NewFiles& operator=(const NewFiles&) = delete;
  ~NewFiles() {
    // The journal, written last, goes first: a journal never outlives the files it renames.
    for (auto path = created_.rbegin(); path != created_.rend(); ++path) {
      try {
        delete_file(*path);
      } catch (const IoError&) {
        // The failure that stopped the work is the one to report; a new file left behind
        // is deleted by the next year end of the service.
      }
    }
  }
  BinaryFile create(const std::string& path) {
    BinaryFile file = BinaryFile::create(path);
    track(path);
    return file;
  }
  /// A file that is about to be written by someone else.
  void track(const std::string& path) { created_.push_back(path); }
  /// The journal owns the files from now on.
  void hand_over() { created_.clear(); }

 private:
  std::vector<std::string> created_;
};

void finish(BinaryFile& out) {
  out.flush();
  out.close();
}

void write_compacted(RecordFile& old_file, const CompactionPlan& plan, BinaryFile out,
                     const YearEndProgress& progress) {
  std::vector<std::uint8_t> record(old_file.record_size());
  std::uint64_t offset = 0;
  std::size_t done = 0;
  for (std::uint64_t position : plan.positions) {
    old_file.read(position, record);
    out.write_at(offset, record);
    offset += record.size();
    if (progress) progress(++done, plan.positions.size());
  }
  finish(out);
}

void write_empty_register(std::size_t record_size, std::uint64_t count, BinaryFile out) {
  const std::vector<std::uint8_t> zeros(record_size * kZeroBlockRecords, 0);
  for (std::uint64_t done = 0; done < count;) {
    const std::uint64_t n = std::min<std::uint64_t>(kZeroBlockRecords, count - done);
    out.write_at(done * record_size,
                 std::span(zeros).first(static_cast<std::size_t>(n) * record_size));
    done += n;
  }
  finish(out);
}

void write_copy(const BinaryFile& from, BinaryFile out) {
  std::vector<std::uint8_t> bytes(from.size());
  from.read_at(0, bytes);
  out.write_at(0, bytes);
  finish(out);
}

bool exists_as_anything(const std::string& path) { return file_exists(path) || folder_exists(path); }

}  // namespace

CompactionPlan plan_compaction(std::span<const std::uint16_t> list_orders) {
  CompactionPlan plan;
  OrderTree tree;
  for (std::size_t i = 0; i < list_orders.size(); ++i) {
    if (list_orders[i] == 0)
      ++plan.deleted;
    else
      tree.insert(list_orders[i], i, plan.order_changes);
  }
  plan.positions = tree.in_order();
  return plan;
}

std::string register_archive_name(std::string_view code, int year) {
  return "MHTR\\" + std::string(code) + "." + std::to_string(year) + ".mtr";
}

YearEndPlan plan_year_end(DataFiles& files, std::string_view code, int year) {
  YearEndPlan plan{std::string(code), year, {}, false};
  RecordFile employees = files.open_payroll_file(code);
  files.open_register_file(code);  // there, and open for writing, or IoError now
  const YearEndNames names(files, code);
  plan.already_closed = exists_as_anything(host(files, register_archive_name(code, year)));
  // A folder where the backup belongs would stop the last rename, after the others.
  if (folder_exists(names.backup)) throw_io_error(EISDIR, names.backup);

  std::vector<std::uint16_t> list_orders(employees.count());
  std::vector<std::uint8_t> record(employees.record_size());
  for (std::uint64_t i = 0; i < list_orders.size(); ++i) {
    employees.read(i, record);
    // list_order is the first word of the record in both programs.
    list_orders[i] = static_cast<std::uint16_t>(record[0] | record[1] << 8);
  }
  plan.compaction = plan_compaction(list_orders);
  return plan;
}

YearEndCounts close_service_year(DataFiles& files, const YearEndPlan& plan,
                                 const YearEndStepHook& before_step,
                                 const YearEndProgress& progress) {
  const auto step = [&](YearEndStep s) {
    if (before_step) before_step(s);
  };
  const YearEndNames names(files, plan.code);
  const std::string archive = host(files, register_archive_name(plan.code, plan.year));
  // Renaming the register over an archive would lose a closed year.
  if (exists_as_anything(archive)) throw IoError{5, archive + ": this year was closed already"};
  NewFiles new_files;
  {
    RecordFile employees = files.open_payroll_file(plan.code);
    step(YearEndStep::write_employee_file);
    write_compacted(employees, plan.compaction, new_files.create(names.new_employee_file),
                    progress);
    step(YearEndStep::write_register);
    write_empty_register(files.traits().register_record_size, plan.compaction.positions.size(),
                         new_files.create(names.new_register));
    step(YearEndStep::write_backup);
    write_copy(employees.file(), new_files.create(names.new_backup));
  }
  step(YearEndStep::write_journal);
  new_files.track(names.journal);
  write_rename_journal(names.journal, names.renames(archive));
  new_files.hand_over();
  run_rename_journal(names.journal, [&](std::size_t i) {
    step(static_cast<YearEndStep>(static_cast<std::size_t>(YearEndStep::archive_register) + i));
  });
  return {plan.compaction.positions.size(), plan.compaction.deleted, plan.compaction.order_changes};
}

InterruptedYearEnd resume_year_end(DataFiles& files, std::string_view code) {
  const YearEndNames names(files, code);
  switch (finish_rename_journal(names.journal)) {
    case JournalFound::finished: return InterruptedYearEnd::finished;
    case JournalFound::torn:
    case JournalFound::none: break;
  }
  bool found = false;
  for (const std::string& path : {names.new_employee_file, names.new_register, names.new_backup})
    if (file_exists(path)) {
      delete_file(path);
      found = true;
    }
  return found ? InterruptedYearEnd::discarded : InterruptedYearEnd::none;
}

}  // namespace payroll
