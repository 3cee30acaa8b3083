// The run summary (store/run_summary.h) on the screen: its lines in a box until a key.
#pragma once

#include "store/run_summary.h"
#include "ui/screen.h"

namespace payroll {

/// The lines in a framed box in the work area, its frame from row `top` (a run whose own
/// report stands there puts it lower), "Πάτα ένα πλήκτρο ..." on the help row, one key; the
/// covered cells and the help row are put back.
void show_run_summary(Screen& screen, const RunSummary& summary, int top = 8);

}  // namespace payroll
