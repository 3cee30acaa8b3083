#include "reports/year_end_files.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace payroll {

namespace {

constexpr char kCompactedFile[] = "temp.bak";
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

// A rename that replaces the target in one step (the old file stays until the new one is
// in its place).
void replace_file(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) throw_io_error(ec.value(), to);
}

std::vector<std::uint8_t> whole_file(const BinaryFile& file) {
  std::vector<std::uint8_t> bytes(file.size());
  file.read_at(0, bytes);
  return bytes;
}

void write_new_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  BinaryFile out = BinaryFile::create(path);
  out.write_at(0, bytes);
  out.flush();
  out.close();
}

void write_compacted(RecordFile& old_file, const CompactionPlan& plan, const std::string& path,
                     const std::function<void(std::size_t, std::size_t)>& progress) {
  BinaryFile out = BinaryFile::create(path);
  std::vector<std::uint8_t> record(old_file.record_size());
  std::uint64_t offset = 0;
  std::size_t done = 0;
  for (std::uint64_t position : plan.positions) {
    old_file.read(position, record);
    out.write_at(offset, record);
    offset += record.size();
    if (progress) progress(++done, plan.positions.size());
  }
  out.flush();
  out.close();
}

void write_empty_register(const std::string& path, std::size_t record_size, std::uint64_t count) {
  BinaryFile out = BinaryFile::create(path);
  const std::vector<std::uint8_t> zeros(record_size * kZeroBlockRecords, 0);
  for (std::uint64_t done = 0; done < count;) {
    const std::uint64_t n = std::min<std::uint64_t>(kZeroBlockRecords, count - done);
    out.write_at(done * record_size,
                 std::span(zeros).first(static_cast<std::size_t>(n) * record_size));
    done += n;
  }
  out.flush();
  out.close();
}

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

YearEndCounts close_service_year(DataFiles& files, std::string_view code,
                                 const std::function<void(std::size_t, std::size_t)>& progress) {
  const std::string name(code);
  const std::string payroll_path = host(files, name + ".eap");
  const std::string register_path = host(files, "MHTR\\" + name + ".mtr");
  const std::string new_register_path = host(files, "MHTR\\" + name + ".new");

  CompactionPlan plan;
  {
    RecordFile old_file = files.open_payroll_file(code);
    std::vector<std::uint16_t> list_orders(old_file.count());
    std::vector<std::uint8_t> record(old_file.record_size());
    for (std::uint64_t i = 0; i < list_orders.size(); ++i) {
      old_file.read(i, record);
      // list_order is the first word of the record in both programs.
      list_orders[i] = static_cast<std::uint16_t>(record[0] | record[1] << 8);
    }
    plan = plan_compaction(list_orders);

    write_new_file(host(files, name + ".BAK"), whole_file(old_file.file()));
    write_compacted(old_file, plan, host(files, kCompactedFile), progress);
  }
  write_empty_register(new_register_path, files.traits().register_record_size,
                       plan.positions.size());
  replace_file(new_register_path, register_path);
  replace_file(host(files, kCompactedFile), payroll_path);
  return {plan.positions.size(), plan.deleted, plan.order_changes};
}

}  // namespace payroll
