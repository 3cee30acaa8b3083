// The progress line of a long run (a list of thousands, a year end, a register printout):
// "Εργαζόμενος 1200 από 5000" on the message row. Drawn for the first employee, then again
// only when kProgressInterval milliseconds have passed on the clock, and for the last one,
// so a fast run does not spend its time redrawing. The row is cleared when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/clock.h"
#include "ui/screen.h"

namespace payroll {

inline constexpr std::int64_t kProgressInterval = 250;

class RunProgress {
 public:
  RunProgress(Screen& screen, const Clock& clock) : screen_(screen), clock_(clock) {}
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;
  ~RunProgress();

  /// `done` of `total` employees are through.
  void operator()(std::size_t done, std::size_t total);

 private:
  Screen& screen_;
  const Clock& clock_;
  bool shown_ = false;
  std::int64_t last_ = 0;
};

}  // namespace payroll
