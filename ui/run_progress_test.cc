#include "ui/run_progress.h"

#include <gtest/gtest.h>

#include "ui/screen_testing.h"

namespace payroll {
namespace {

// The clock decides: the first employee is shown, then nothing until 250 ms have passed,
// and the last one always; the row is cleared when the run is over.
TEST(RunProgress, ThrottledByTheClockTheLastAlwaysShown) {
  TestScreen t;
  FixedClock clock(Date{1, 1, 2027});
  {
    RunProgress progress(t.screen, clock);
    progress(1, 5000);
    EXPECT_EQ(t.text(20, 24, 25), "Εργαζόμενος 1 από 5000   ");
    clock.advance(249);
    progress(1200, 5000);
    EXPECT_EQ(t.text(20, 24, 25), "Εργαζόμενος 1 από 5000   ");
    clock.advance(1);
    progress(1201, 5000);
    EXPECT_EQ(t.text(20, 24, 25), "Εργαζόμενος 1201 από 5000");
    progress(5000, 5000);
    EXPECT_EQ(t.text(20, 24, 25), "Εργαζόμενος 5000 από 5000");
  }
  EXPECT_EQ(t.text(1, 24, 80), std::string(80, ' '));
}

TEST(RunProgress, TheWindowOfTheRunIsKept) {
  TestScreen t;
  FixedClock clock(Date{1, 1, 2027});
  t.screen.set_window(5, 5, 30, 10);
  t.screen.goto_xy(3, 2);
  const WindowState before = t.screen.save_state();
  {
    RunProgress progress(t.screen, clock);
    progress(1, 2);
    EXPECT_EQ(t.screen.save_state(), before);
  }
  EXPECT_EQ(t.screen.save_state(), before);
}

}  // namespace
}  // namespace payroll
