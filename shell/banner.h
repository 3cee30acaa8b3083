// The top bar (row 1) and the start-up banner (rows 6-25) drawn from the settings. Both
// leave the screen's window state as they found it. Cannot fail.
#pragma once

#include "store/settings.h"
#include "ui/screen.h"

namespace payroll {

/// `top_bar` and two blanks from column 1 of row 1 in the highlight colour, cut at column 80.
void draw_top_bar(Screen& screen, const Settings& settings);

/// Clears rows 6-25 in the current attribute and draws five nested double frames, the two
/// banner lines, a rule, the version stamp and the attribution, all in that attribute.
void draw_banner(Screen& screen, const Settings& settings);

}  // namespace payroll
