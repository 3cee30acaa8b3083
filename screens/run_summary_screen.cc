/*
 * Shows the summary lines in a framed box sized to fit them, waits for a key and puts the screen
 * back.
 */
#include "screens/run_summary_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {

void show_run_summary(Screen& screen, const RunSummary& s, int top) {
  // A longest line of 50 gives a width of 54 and a left edge at column 13.
  const std::vector<std::string> lines = run_summary_lines(s);
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  // Two blanks on each side inside the frame; the box stays within the 80 columns.
  const int width = std::clamp(static_cast<int>(longest) + 4, 40, 78);
  top = std::clamp(top, 2, 22);
  // Lines beyond this height are not drawn: with top at 5 the first 17 appear.
  const int height = std::min(static_cast<int>(lines.size()), 22 - top);
  // Keeps the bottom row's content while the key prompt is up.
  const KeptScreen help_row(screen, {1, kScreenRows, kScreenColumns, kScreenRows});
  const SavedPopUp box = screen.popup((80 - width) / 2, top, width, height, kSingleFrame, "");
  for (int row = 0; row < height; ++row)
    screen.write_text(3, row + 1, lines[static_cast<std::size_t>(row)], screen.colours().normal);
  press_a_key(screen);
  screen.close_popup(box);
}

}  // namespace payroll
