/*
 * Draws one grid entry per service and closes with the totals. Each entry is written in steps:
 * title, then either the no-file mark or the counts, with a pause in between when the two files
 * disagree. That pause borrows the message row, so the grid's window is saved and restored around
 * it.
 */
#include "screens/register_utilities_compare.h"

#include <optional>

#include "core/base/cp737.h"
#include "reports/register/files_comparison.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

// Bit 7 of a text-mode attribute byte makes the character blink.
constexpr std::uint8_t kBlink = 0x80;

void write_heading(Screen& screen) {
  screen.write_text(1, 1, files_comparison_heading(), screen.attr());
  screen.write_repeated(1, 2, 80, static_cast<std::uint8_t>("─"_cp[0]), screen.attr());
}

// The message row is a window of its own: the grid's window comes back after the key, so
// that the service's counts and everything after them are still drawn where they belong.
void tell_count_mismatch(Screen& screen, const ServicesRecord& service, const ServiceFileCounts& c) {
  const WindowState grid = screen.save_state();
  screen.message_row(2);
  screen.write(count_mismatch_text(service, c));
  press_a_key(screen);
  screen.message_row(1);
  screen.help_row();
  screen.restore_state(grid);
}

}  // namespace

void files_overview(Session& s) {
  Screen& screen = s.screen;
  screen.full_screen();
  screen.set_attr(screen.colours().normal);
  screen.clear();
  write_heading(screen);
  std::uint64_t total_active = 0;
  const int count = s.services.count();
  for (int i = 1; i <= count; ++i) {
    const ServicesRecord& service = s.services.at(i);
    const auto [x, y] = comparison_place(i);
    const std::uint8_t normal = screen.colours().normal;
    screen.write_text(x, y, comparison_title(service), normal);
    const std::optional<ServiceFileCounts> c = service_file_counts(s.data(), service);
    if (!c) {
      screen.write_text(x + kComparisonTitleWidth, y, std::string(kNoEmployeeFile), normal);
      // Such a service adds nothing to the active total but is still in `count`.
      continue;
    }
    // Deleted records count too: 2 active and 1 deleted against 2 register records is told as 3 -
    // 2.
    if (c->employee_records() != c->register_records) tell_count_mismatch(screen, service, *c);
    screen.write_text(x + kComparisonTitleWidth, y, comparison_active(*c), normal);
    // The active count takes three columns, so the deleted one starts at +3.
    if (c->deleted > 0)
      screen.write_text(x + kComparisonTitleWidth + 3, y, comparison_deleted(*c), normal | kBlink);
    total_active += c->active;
  }
  screen.message_row(2);
  screen.write(files_comparison_total(count, total_active));
  press_a_key(screen);
  screen.message_row(1);
}

}  // namespace payroll
