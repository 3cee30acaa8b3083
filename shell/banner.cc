/*
 * Paints the settings texts at absolute screen positions. Each function saves the window state,
 * widens to the full screen, draws and restores, so the caller's window survives.
 */
#include "shell/banner.h"

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "ui/colours.h"

namespace payroll {

void draw_top_bar(Screen& screen, const Settings& settings) {
  WindowState saved = screen.save_state();
  screen.full_screen();
  screen.write_text(1, 1, pad(settings.top_bar + "  ", kScreenColumns, 'A'),
                    screen.colours().highlight);
  screen.restore_state(saved);
}

void draw_banner(Screen& screen, const Settings& settings) {
  WindowState saved = screen.save_state();
  // Read before banner_area() and set again after the window calls, so the frames get the caller's
  // attribute whatever those calls leave set.
  std::uint8_t attr = screen.attr();
  screen.banner_area();
  screen.full_screen();
  screen.set_attr(attr);
  // Frame i spans columns 30 - 2i .. 49 + 2i and rows 12 - i .. 15 + i.
  for (int i = 1; i <= 5; ++i) screen.frame_at(30 - 2 * i, 12 - i, 49 + 2 * i, 15 + i, kDoubleFrame);
  // The texts must follow the frames: row 18 is the lower edge of frame 3 (columns 24..55), and
  // the attribution is written over it.
  screen.write_text(30, 12, settings.banner_line_1, attr);
  screen.write_text(30, 13, settings.banner_line_2, attr);
  screen.write_repeated(30, 14, 20, static_cast<std::uint8_t>("═"_cp[0]), attr);
  screen.write_text(30, 15, pad(settings.version_stamp, 20, 'C'), attr);
  screen.write_text(27, 18, settings.attribution, attr);
  screen.restore_state(saved);
}

}  // namespace payroll
