#include "reports/year_end_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/failure.h"
#include "shell/session_testing.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// An employee record of `size` bytes: list_order in its first word, a tag byte further on
// so each record can be told apart after the move.
std::string record(std::size_t size, std::uint16_t list_order, char tag) {
  std::string r(size, '\0');
  r[0] = static_cast<char>(list_order & 0xFF);
  r[1] = static_cast<char>(list_order >> 8);
  r[25] = tag;
  r[size - 1] = tag;
  return r;
}

class YearEndFilesTest : public ::testing::Test {
 protected:
  explicit YearEndFilesTest(Program program = Program::permpay) : ts(program) {}

  std::size_t employee_size() const { return traits(ts.session.g.program).employee_record_size; }
  std::size_t register_size() const { return traits(ts.session.g.program).register_record_size; }
  fs::path eap() const { return ts.in_folder("SCH1.eap"); }
  fs::path bak() const { return ts.in_folder("SCH1.BAK"); }
  fs::path mtr() const { return ts.in_folder("mhtr/SCH1.mtr"); }

  // The example file: list_order 3, 1, 2, 0, 1 tagged a..e, and a register with postings.
  std::string write_example() {
    std::string bytes;
    const std::vector<std::pair<std::uint16_t, char>> rows{
        {3, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
    for (auto [order, tag] : rows) bytes += record(employee_size(), order, tag);
    write_whole_file(eap(), bytes);
    write_whole_file(mtr(), std::string(5 * register_size(), '\x07'));
    return bytes;
  }

  std::string expected_compacted() {
    return record(employee_size(), 1, 'b') + record(employee_size(), 1, 'e') +
           record(employee_size(), 2, 'c') + record(employee_size(), 3, 'a');
  }

  TestSession ts;
};

TEST(PlanCompaction, ListOrderWithEqualOnesInFileOrder) {
  const std::vector<std::uint16_t> orders{3, 1, 2, 0, 1};
  const CompactionPlan plan = plan_compaction(orders);
  EXPECT_EQ(plan.positions, (std::vector<std::uint64_t>{1, 4, 2, 0}));
  EXPECT_EQ(plan.deleted, 1u);
  // 1 left of 3; 2 left of 3; the second 1 left of 3 and left of 2.
  EXPECT_EQ(plan.order_changes, 4u);
}

TEST(PlanCompaction, EdgeFiles) {
  EXPECT_TRUE(plan_compaction({}).positions.empty());
  const std::vector<std::uint16_t> all_deleted{0, 0};
  EXPECT_EQ(plan_compaction(all_deleted).deleted, 2u);
  EXPECT_TRUE(plan_compaction(all_deleted).positions.empty());
  // A file in list order already: no step to the left, and a long chain is no problem.
  std::vector<std::uint16_t> sorted(60000);
  for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<std::uint16_t>(i + 1);
  const CompactionPlan plan = plan_compaction(sorted);
  EXPECT_EQ(plan.order_changes, 0u);
  ASSERT_EQ(plan.positions.size(), sorted.size());
  EXPECT_EQ(plan.positions.back(), sorted.size() - 1);
  // Reversed: every record goes left once at each node above it (0 + 1 + 2 + 3).
  const std::vector<std::uint16_t> reversed{4, 3, 2, 1};
  EXPECT_EQ(plan_compaction(reversed).order_changes, 6u);
  EXPECT_EQ(plan_compaction(reversed).positions, (std::vector<std::uint64_t>{3, 2, 1, 0}));
  // A record smaller than the last one goes down the right edge and left once at the end.
  const std::vector<std::uint16_t> one_back{1, 2, 3, 2};
  EXPECT_EQ(plan_compaction(one_back).order_changes, 1u);
  EXPECT_EQ(plan_compaction(one_back).positions, (std::vector<std::uint64_t>{0, 1, 3, 2}));
  // Below the root after a right edge: 2 goes right of 1, then left of 5 (once).
  const std::vector<std::uint16_t> inside{1, 5, 9, 2, 7};
  EXPECT_EQ(plan_compaction(inside).order_changes, 2u);  // 2 left of 5; 7 left of 9
  EXPECT_EQ(plan_compaction(inside).positions, (std::vector<std::uint64_t>{0, 3, 1, 4, 2}));
}

TEST_F(YearEndFilesTest, CompactsBacksUpAndEmptiesTheRegister) {
  const std::string before = write_example();
  const YearEndCounts counts = close_service_year(ts.files, "SCH1");
  EXPECT_EQ(counts.kept, 4u);
  EXPECT_EQ(counts.deleted, 1u);
  EXPECT_EQ(counts.total(), 5u);
  EXPECT_EQ(counts.order_changes, 4u);
  EXPECT_EQ(read_whole_file(eap()), expected_compacted());
  EXPECT_EQ(read_whole_file(bak()), before);
  EXPECT_EQ(read_whole_file(mtr()), std::string(4 * register_size(), '\0'));
  EXPECT_FALSE(fs::exists(ts.in_folder("temp.bak")));
  EXPECT_FALSE(fs::exists(ts.in_folder("mhtr/SCH1.new")));
}

TEST_F(YearEndFilesTest, TwiceInARowTheSecondBackupIsTheFirstResult) {
  write_example();
  close_service_year(ts.files, "SCH1");
  const YearEndCounts again = close_service_year(ts.files, "SCH1");
  EXPECT_EQ(again.deleted, 0u);
  EXPECT_EQ(again.order_changes, 0u);
  EXPECT_EQ(read_whole_file(bak()), expected_compacted());
  EXPECT_EQ(read_whole_file(eap()), expected_compacted());
}

TEST_F(YearEndFilesTest, NamesInOtherCaseAreTheSameFiles) {
  write_whole_file(ts.in_folder("sch1.eap"), record(employee_size(), 1, 'a'));
  write_whole_file(ts.in_folder("sch1.bak"), "last year");
  write_whole_file(ts.in_folder("mhtr/sch1.mtr"), std::string(register_size(), '\x01'));
  close_service_year(ts.files, "SCH1");
  EXPECT_EQ(read_whole_file(ts.in_folder("sch1.bak")), record(employee_size(), 1, 'a'));
  EXPECT_EQ(read_whole_file(ts.in_folder("mhtr/sch1.mtr")), std::string(register_size(), '\0'));
  EXPECT_EQ(std::distance(fs::directory_iterator(ts.root / "sxoleia"), fs::directory_iterator()),
            4);  // sch1.eap, sch1.bak, mhtr, prints: no second spelling left behind
}

TEST_F(YearEndFilesTest, AFailureBeforeTheSwitchLeavesTheFilesAsTheyWere) {
  const std::string before = write_example();
  const std::string register_before = read_whole_file(mtr());
  {
    // temp.bak cannot be created (a folder of that name is in the way).
    fs::create_directory(ts.in_folder("temp.bak"));
    EXPECT_THROW(close_service_year(ts.files, "SCH1"), IoError);
    EXPECT_EQ(read_whole_file(eap()), before);
    EXPECT_EQ(read_whole_file(mtr()), register_before);
    fs::remove(ts.in_folder("temp.bak"));
  }
  {
    // The register folder is gone: the new register cannot be written.
    fs::rename(ts.in_folder("mhtr"), ts.in_folder("elsewhere"));
    try {
      close_service_year(ts.files, "SCH1");
      FAIL() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code, 3);
    }
    EXPECT_EQ(read_whole_file(eap()), before);
    EXPECT_EQ(read_whole_file(ts.in_folder("elsewhere/SCH1.mtr")), register_before);
  }
}

TEST_F(YearEndFilesTest, AMissingEmployeeFileChangesNothing) {
  EXPECT_THROW(close_service_year(ts.files, "SCH9"), IoError);
  EXPECT_FALSE(fs::exists(ts.in_folder("SCH9.BAK")));
  EXPECT_FALSE(fs::exists(ts.in_folder("temp.bak")));
}

class SubpayYearEndFilesTest : public YearEndFilesTest {
 protected:
  SubpayYearEndFilesTest() : YearEndFilesTest(Program::subpay) {}
};

TEST_F(SubpayYearEndFilesTest, RecordSizesOfTheSubstituteStaff) {
  ASSERT_EQ(employee_size(), 400u);
  write_example();
  close_service_year(ts.files, "SCH1");
  EXPECT_EQ(read_whole_file(eap()), expected_compacted());
  EXPECT_EQ(read_whole_file(mtr()).size(), 4u * 5875u);
}

}  // namespace
}  // namespace payroll
