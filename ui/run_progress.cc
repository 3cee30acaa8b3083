/*
 * Shows a running count on the message row, limited by a clock, and clears it on destruction.
 */
#include "ui/run_progress.h"

#include <string>

#include "core/base/cp737.h"

namespace payroll {

void RunProgress::operator()(std::size_t done, std::size_t total) {
  const std::int64_t now = clock_.milliseconds();
  // The first call and a finished count are drawn regardless of the interval.
  if (shown_ && done < total && now - last_ < kProgressInterval) return;
  shown_ = true;
  last_ = now;
  const WindowState saved = screen_.save_state();
  screen_.message_row(20);
  screen_.write(std::string("Εργαζόμενος "_cp) + std::to_string(done) + std::string(" από "_cp) +
                std::to_string(total));
  screen_.restore_state(saved);
  screen_.flush();
}

RunProgress::~RunProgress() {
  // A run that showed nothing leaves the row untouched.
  if (!shown_) return;
  const WindowState saved = screen_.save_state();
  screen_.message_row(1);
  screen_.restore_state(saved);
}

}  // namespace payroll
