#include "ui/report_preview.h"

#include "ui/destination.h"

namespace payroll {

void preview_report(Screen& screen, ReportOutput& out) {
  auto* on_screen = dynamic_cast<TextListOutput*>(&out);
  if (!on_screen) return;
  const WindowState saved = screen.save_state();
  screen.work_area();
  on_screen->lines().view(screen);
  screen.restore_state(saved);
}

}  // namespace payroll
