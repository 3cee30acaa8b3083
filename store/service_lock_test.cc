/*
 * Exercises the locks between real processes, since holds within one process nest instead of
 * refusing each other. Most cases hold a lock in the test process and fork a child that tries to
 * take one; the refusal texts are read the other way round, with the child holding and the parent
 * asking.
 */
#include "store/service_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using payroll::testing::TempFolder;

// Whether another process gets what `take` takes (flock refuses only other processes).
bool other_process_gets(const std::function<void()>& take) {
  // The fork clears the child's table of holds, so its take opens the lock file anew and meets the
  // parent's flock as a stranger would.
  const pid_t child = fork();
  if (child == 0) {
    try {
      take();
      // _exit skips the destructors of objects copied from the parent and the rest of the test
      // run, which belong to the parent alone.
      _exit(0);
    } catch (const ServiceInUse&) {
      _exit(1);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Status 2 is an exception other than a refusal; it fails the test here, or it would pass for a
  // refused lock.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ServiceLock, OneWriterPerServiceAndTheWholeFolderAgainstAll) {
  TempFolder t;
  const std::string folder = t.path();
  const auto service = [&](const char* code) { return [&folder, code] { ServiceLock l(folder, code); }; };
  const auto whole = [&folder] { StaffFolderLock l(folder, "SXOLEIA"); };
  {
    ServiceLock held(folder, "SCH1");
    EXPECT_FALSE(other_process_gets(service("SCH1")));
    // Both services hold the folder lock shared, so only their own lock files decide.
    EXPECT_TRUE(other_process_gets(service("SCH2")));
    EXPECT_FALSE(other_process_gets(whole));
  }
  EXPECT_TRUE(other_process_gets(service("SCH1")));
  {
    StaffFolderLock held(folder, "SXOLEIA");
    EXPECT_FALSE(other_process_gets(service("SCH2")));
    EXPECT_FALSE(other_process_gets(whole));
    ServiceLock inside(folder, "SCH2");  // this process's own folder hold covers its services
  }
  EXPECT_TRUE(other_process_gets(whole));
}

TEST(ServiceLock, NestedHoldersShareTheLockUntilTheLastLetsGo) {
  TempFolder t;
  std::optional<ServiceLock> outer(std::in_place, t.path(), "SCH1");
  {
    // The inner lock raises the holder count from 1 to 2 and its end brings it back to 1, so the
    // file stays locked.
    ServiceLock inner(t.path(), "SCH1");
  }
  EXPECT_FALSE(other_process_gets([&] { ServiceLock l(t.path(), "SCH1"); }));
  outer.reset();
  EXPECT_TRUE(other_process_gets([&] { ServiceLock l(t.path(), "SCH1"); }));
}

// What another process is told, in its own words.
std::string refusal(const std::function<void()>& take) {
  try {
    take();
  } catch (const ServiceInUse& e) {
    return e.what();
  }
  return "granted";
}

TEST(ServiceLock, TheRefusalNamesTheServiceOrTheFolder) {
  TempFolder t;
  const std::string folder = t.path();
  // One pipe each way: with one pipe the child could read back its own "ready".
  int ready_pipe[2], done_pipe[2];
  ASSERT_EQ(pipe(ready_pipe), 0);
  ASSERT_EQ(pipe(done_pipe), 0);
  const pid_t child = fork();
  if (child == 0) {  // holds SCH1 until the parent has asked
    // Taken after the fork, so the hold is the child's own and the parent is refused.
    ServiceLock held(folder, "SCH1");
    (void)!write(ready_pipe[1], "x", 1);
    char done;
    (void)!read(done_pipe[0], &done, 1);
    _exit(0);
  }
  char ready;
  // Blocks until the child holds the lock; without this wait the parent could ask first and be
  // granted it.
  ASSERT_EQ(read(ready_pipe[0], &ready, 1), 1);
  EXPECT_EQ(refusal([&] { ServiceLock l(folder, "SCH1"); }),
            std::string("Η υπηρεσία SCH1 χρησιμοποιείται από άλλη εργασία"_cp));
  EXPECT_EQ(refusal([&] { StaffFolderLock l(folder, "C:\\SXOLEIA"); }),
            std::string("Ο φάκελος C:\\SXOLEIA χρησιμοποιείται από άλλη εργασία"_cp));
  ASSERT_EQ(write(done_pipe[1], "x", 1), 1);
  waitpid(child, nullptr, 0);
}

TEST(ServiceLock, ALockFileThatCannotBeMadeIsAnIoErrorNamingIt) {
  TempFolder t;
  try {
    ServiceLock l(t / "missing", "SCH1");
    FAIL();
  } catch (const IoError& e) {
    // The folder lock is taken before the service's, so its file is the first that cannot be made.
    EXPECT_EQ(e.detail, t / "missing/.staff.lck");
  }
}

}  // namespace
}  // namespace payroll
