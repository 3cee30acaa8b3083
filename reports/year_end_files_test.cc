#include "reports/year_end_files.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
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

constexpr int kYear = 2026;

// How a child process ended: its exit status (the DOS code of an IoError it threw), or 128
// plus the signal that killed it.
int in_child(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    try {
      body();
    } catch (const IoError& e) {
      _exit(e.code);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

using Folder = std::map<std::string, std::string>;

class YearEndFilesTest : public ::testing::Test {
 protected:
  explicit YearEndFilesTest(Program program = Program::permpay) : ts(program) {}

  std::size_t employee_size() const { return traits(ts.session.g.program).employee_record_size; }
  std::size_t register_size() const { return traits(ts.session.g.program).register_record_size; }

  // The example file: list_order 3, 1, 2, 0, 1 tagged a..e, a register with postings and
  // last year's backup.
  void write_example() {
    for (const auto& [name, bytes] : old_files()) write_whole_file(ts.in_folder(name), bytes);
  }
  std::string example_employees() const {
    std::string bytes;
    const std::vector<std::pair<std::uint16_t, char>> rows{
        {3, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
    for (auto [order, tag] : rows) bytes += record(employee_size(), order, tag);
    return bytes;
  }
  std::string example_register() const { return std::string(5 * register_size(), '\x07'); }
  std::string compacted() const {
    return record(employee_size(), 1, 'b') + record(employee_size(), 1, 'e') +
           record(employee_size(), 2, 'c') + record(employee_size(), 3, 'a');
  }

  // Every file of the working folder and its mhtr folder, as it is before year end and as
  // it must be after it.
  Folder old_files() const {
    return {{"SCH1.eap", example_employees()},
            {"mhtr/SCH1.mtr", example_register()},
            {"SCH1.BAK", "last year's backup"}};
  }
  Folder new_files() const {
    return {{"SCH1.eap", compacted()},
            {"mhtr/SCH1.mtr", std::string(4 * register_size(), '\0')},
            {"mhtr/SCH1.2026.mtr", example_register()},
            {"SCH1.BAK", example_employees()}};
  }

  Folder folder() const {
    Folder files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ts.root / "sxoleia"))
      if (e.is_regular_file())
        files[e.path().lexically_relative(ts.root / "sxoleia").string()] = read_whole_file(e.path());
    return files;
  }

  YearEndCounts close(const YearEndStepHook& hook = {}) {
    return close_service_year(ts.files, plan_year_end(ts.files, "SCH1", kYear), hook);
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

TEST_F(YearEndFilesTest, KeepsTheRegisterCompactsAndBacksUp) {
  write_example();
  const YearEndPlan plan = plan_year_end(ts.files, "SCH1", kYear);
  EXPECT_FALSE(plan.already_closed);
  EXPECT_EQ(plan.compaction.positions.size(), 4u);
  const YearEndCounts counts = close_service_year(ts.files, plan);
  EXPECT_EQ(counts.kept, 4u);
  EXPECT_EQ(counts.deleted, 1u);
  EXPECT_EQ(counts.total(), 5u);
  EXPECT_EQ(counts.order_changes, 4u);
  EXPECT_EQ(folder(), new_files());  // nothing else left behind: no new file, no journal
}

TEST_F(YearEndFilesTest, AYearIsClosedOnce) {
  write_example();
  close();
  const Folder closed = folder();
  const YearEndPlan again = plan_year_end(ts.files, "SCH1", kYear);
  EXPECT_TRUE(again.already_closed);
  // Even asked to, it does not rename the new register over the kept one.
  try {
    close_service_year(ts.files, again);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 5);
  }
  EXPECT_EQ(folder(), closed);

  // The next year: the backup is the first year end's result.
  const YearEndPlan next = plan_year_end(ts.files, "SCH1", kYear + 1);
  EXPECT_FALSE(next.already_closed);
  const YearEndCounts counts = close_service_year(ts.files, next);
  EXPECT_EQ(counts.deleted, 0u);
  EXPECT_EQ(counts.order_changes, 0u);
  Folder expected = new_files();
  expected["SCH1.BAK"] = compacted();
  expected["mhtr/SCH1.2027.mtr"] = std::string(4 * register_size(), '\0');
  EXPECT_EQ(folder(), expected);
}

TEST_F(YearEndFilesTest, NamesInOtherCaseAreTheSameFiles) {
  write_whole_file(ts.in_folder("sch1.eap"), record(employee_size(), 1, 'a'));
  write_whole_file(ts.in_folder("sch1.bak"), "last year");
  write_whole_file(ts.in_folder("mhtr/sch1.mtr"), std::string(register_size(), '\x01'));
  close();
  // Every file keeps its spelling; no second spelling is left behind.
  EXPECT_EQ(folder(), (Folder{{"sch1.eap", record(employee_size(), 1, 'a')},
                              {"sch1.bak", record(employee_size(), 1, 'a')},
                              {"mhtr/sch1.mtr", std::string(register_size(), '\0')},
                              {"mhtr/SCH1.2026.mtr", std::string(register_size(), '\x01')}}));
}

// Whatever is missing or in the way is found before anything is written.
TEST_F(YearEndFilesTest, TheChecksComeFirst) {
  struct Case {
    const char* what;
    std::function<void(TestSession&)> spoil;
    int code;
  };
  const Case cases[] = {
      {"no mhtr folder", [](TestSession& t) { fs::remove_all(t.in_folder("mhtr")); }, 3},
      {"no register", [](TestSession& t) { fs::remove(t.in_folder("mhtr/SCH1.mtr")); }, 2},
      {"no employee file", [](TestSession& t) { fs::remove(t.in_folder("SCH1.eap")); }, 2},
      {"a folder named as the backup",
       [](TestSession& t) {
         fs::remove(t.in_folder("SCH1.BAK"));
         fs::create_directory(t.in_folder("SCH1.BAK"));
       },
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(ts.root / "sxoleia");
    fs::create_directories(ts.root / "sxoleia/mhtr");
    write_example();
    c.spoil(ts);
    const Folder before = folder();
    try {
      close();
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code, c.code);
    }
    EXPECT_EQ(folder(), before);
  }
}

constexpr YearEndStep kSteps[] = {
    YearEndStep::write_employee_file, YearEndStep::write_register,
    YearEndStep::write_backup,        YearEndStep::write_journal,
    YearEndStep::archive_register,    YearEndStep::replace_employee_file,
    YearEndStep::place_register,      YearEndStep::replace_backup,
    YearEndStep::remove_journal,
};

bool after_the_journal(YearEndStep step) { return step > YearEndStep::write_journal; }

// A folder that cannot be written, a failing rename: the error is thrown at each step in
// turn. Before the journal the new files are deleted at once; from it on the journal stays
// and the next opening of the service's files finishes the switch.
TEST_F(YearEndFilesTest, AFailureAtEachStepLeavesTheOldOrTheNewFiles) {
  for (YearEndStep failing : kSteps) {
    SCOPED_TRACE(static_cast<int>(failing));
    fs::remove_all(ts.root / "sxoleia");
    fs::create_directories(ts.root / "sxoleia/mhtr");
    write_example();
    const auto fail = [failing](YearEndStep step) {
      if (step == failing) throw IoError{5, "access denied"};
    };
    EXPECT_THROW(close(fail), IoError);
    if (!after_the_journal(failing)) {
      EXPECT_EQ(folder(), old_files());
      continue;
    }
    EXPECT_TRUE(folder().contains("SCH1.yend"));
    // Any command of the service comes first to one of the two openings.
    if (failing < YearEndStep::place_register)
      ts.files.open_payroll_file("SCH1");
    else
      ts.files.open_register_file("SCH1");
    EXPECT_EQ(folder(), new_files());
  }
}

// The process killed at each step; the next year end of the service finds what it left.
TEST_F(YearEndFilesTest, AKillAtEachStepIsMadeGoodByTheNextStart) {
  for (YearEndStep killed_at : kSteps) {
    SCOPED_TRACE(static_cast<int>(killed_at));
    fs::remove_all(ts.root / "sxoleia");
    fs::create_directories(ts.root / "sxoleia/mhtr");
    write_example();
    const int end = in_child([&] {
      close([killed_at](YearEndStep step) {
        if (step == killed_at) raise(SIGKILL);
      });
    });
    ASSERT_EQ(end, 128 + SIGKILL);
    const InterruptedYearEnd found = resume_year_end(ts.files, "SCH1");
    if (after_the_journal(killed_at)) {
      EXPECT_EQ(found, InterruptedYearEnd::finished);
      EXPECT_EQ(folder(), new_files());
    } else {
      // Killed before the first new file was created, nothing is found.
      EXPECT_EQ(found, killed_at == YearEndStep::write_employee_file ? InterruptedYearEnd::none
                                                                     : InterruptedYearEnd::discarded);
      EXPECT_EQ(folder(), old_files());
    }
    EXPECT_EQ(resume_year_end(ts.files, "SCH1"), InterruptedYearEnd::none);
  }
}

// A full disk for real: a file-size limit in a child process stops the writing of the new
// employee file (1,000 bytes of its 2,056) or of the new register (3,000 of 27,100 bytes).
TEST_F(YearEndFilesTest, AFullDiskWhileTheNewFilesAreWrittenChangesNothing) {
  for (rlim_t limit : {1000, 3000}) {
    SCOPED_TRACE(limit);
    write_example();
    const int end = in_child([&] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit fsz{limit, limit};
      setrlimit(RLIMIT_FSIZE, &fsz);
      close();
    });
    EXPECT_EQ(end, 101);
    EXPECT_EQ(folder(), old_files());
  }
  // With room for the largest file, the same run goes through.
  EXPECT_EQ(in_child([&] {
              const rlimit fsz{27100, 27100};
              setrlimit(RLIMIT_FSIZE, &fsz);
              close();
            }),
            0);
  EXPECT_EQ(folder(), new_files());
}

class SubpayYearEndFilesTest : public YearEndFilesTest {
 protected:
  SubpayYearEndFilesTest() : YearEndFilesTest(Program::subpay) {}
};

TEST_F(SubpayYearEndFilesTest, RecordSizesOfTheSubstituteStaff) {
  ASSERT_EQ(employee_size(), 400u);
  ASSERT_EQ(register_size(), 5875u);
  write_example();
  close();
  EXPECT_EQ(folder(), new_files());
}

}  // namespace
}  // namespace payroll
