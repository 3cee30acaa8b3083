#include "ui/report_preview.h"

#include "ui/destination.h"

namespace payroll {

void preview_report(Screen& screen, ReportOutput& out) {
  auto* on_screen = dynamic_cast<TextListOutput*>(&out);
  if (!on_screen) return;
  const KeptScreen kept(screen);  // the work area and the help line come back as they were
  screen.work_area();
  on_screen->lines().view(screen);
}

}  // namespace payroll
