#include "reports/register/staged_register.h"

#include <gtest/gtest.h>

#include <vector>

namespace payroll {
namespace {

struct MemoryRegister : RegisterFile {
  explicit MemoryRegister(std::size_t count) : records(count, RegisterRecord()) {}
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override { records.at(n) = r; }
  std::vector<RegisterRecord> records;
};

ResultsVector hours_at_rate(double hours, double rate) {
  ResultsVector v;
  v[0] = hours;
  v[1] = rate;
  return v;
}

// An employee picked twice in one overtime run: the second posting adds to the first, though
// neither has reached the file; the file is written only through the run's writes.
TEST(StagedRegister, PostingsOfOneRunSeeEachOtherButNotTheFile) {
  MemoryRegister file(3);
  RegisterRecord before;
  before.set_slot_mark(19, 1);
  before.set_amount(19, 0, 10);
  before.set_amount(19, 1, 8.5);
  file.records[2] = before;
  StagedRegisterFile staged(file, kPermpayItemCount);
  RegisterPosting posting(staged, [] { return true; });
  posting.post_add(2, 19, hours_at_rate(5, 9), true);
  posting.post_add(2, 19, hours_at_rate(1, 9.5), true);
  posting.post_replace(0, 3, hours_at_rate(100, 0), false);

  EXPECT_EQ(file.records[2], before);  // nothing written yet
  const RegisterRecord seen = staged.read(2);
  EXPECT_EQ(seen.slot_mark(19), 3);
  EXPECT_EQ(seen.amount(19, 0), 16);
  EXPECT_EQ(seen.amount(19, 1), 9.5);

  const std::vector<JournalEntry> writes = staged.writes();
  ASSERT_EQ(writes.size(), 2u);  // one place per slot, in record order
  EXPECT_EQ(writes[0].record, 0u);
  EXPECT_EQ(writes[0].slot, 3);
  EXPECT_EQ(writes[0].offset, 2u * 271);
  EXPECT_EQ(writes[1].record, 2u);
  EXPECT_EQ(writes[1].slot, 19);
  EXPECT_EQ(writes[1].offset, 2u * 6775 + 18 * 271);
  ASSERT_EQ(writes[1].bytes.size(), 271u);
  const auto slot = seen.bytes().subspan(18 * 271, 271);
  EXPECT_EQ(writes[1].bytes, std::string(slot.begin(), slot.end()));
  EXPECT_TRUE(staged.writes().empty());  // handed over once
}

}  // namespace
}  // namespace payroll
