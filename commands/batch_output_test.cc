#include "commands/batch_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

TEST(BatchOutput, WhatIsWrittenReachesTheDescriptorAndTheStatusStays) {
  testing::TempFolder dir;
  const int fd = ::open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  std::ostringstream err;
  {
    BatchOutput out(fd);
    // More than the buffer holds, so that it is written out on the way as well as at the end;
    // a piece larger than the buffer goes out after what is held before it.
    const std::string block(100 * 1024, 'x');
    out.stream() << block << "end\n";
    out.stream() << std::string(70 * 1024, 'y') << "last\n";
    EXPECT_EQ(out.finish(0, err, "permpay --calc"), 0);
  }
  ::close(fd);
  EXPECT_EQ(dir.read("out.txt"), std::string(100 * 1024, 'x') + "end\n" +
                                     std::string(70 * 1024, 'y') + "last\n");
  EXPECT_EQ(err.str(), "");
}

TEST(BatchOutput, AFullDiskFailsTheJobWithItsMessage) {
  const int fd = ::open("/dev/full", O_WRONLY);
  if (fd < 0) GTEST_SKIP() << "no /dev/full on this system";
  for (const std::size_t size : {std::size_t{10}, std::size_t{200 * 1024}}) {
    SCOPED_TRACE(size);
    std::ostringstream err;
    BatchOutput out(fd);
    out.stream() << std::string(size, 'x');
    out.stream() << "after the failure";
    EXPECT_EQ(out.finish(0, err, "permpay --employees"), 1);
    EXPECT_EQ(err.str(), "permpay --employees: standard output: Ο δίσκος είναι γεμάτος (101)\n");
  }
  // A job that failed already keeps its own status.
  std::ostringstream err;
  BatchOutput out(fd);
  out.stream() << "x";
  EXPECT_EQ(out.finish(2, err, "permpay --calc"), 2);
  ::close(fd);
}

TEST(BatchOutput, AReaderThatHasGoneFailsTheJobInsteadOfEndingTheProgram) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);  // like "permpay --calc ... | head -0"
  std::ostringstream err;
  BatchOutput out(ends[1]);
  out.stream() << "line\n";
  EXPECT_EQ(out.finish(0, err, "permpay --calc"), 1);  // reached only if SIGPIPE was held back
  EXPECT_EQ(err.str(), "permpay --calc: standard output: Η συσκευή γράφεται λάθος (160)\n");
  ::close(ends[1]);
}

}  // namespace
}  // namespace payroll
