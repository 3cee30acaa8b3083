// The help line on row 25, centred on its visible characters, with colour codes inside.
#include "ui/widgets.h"

namespace payroll {

void help_line(Screen& screen, std::string_view text) {
  const WindowState saved = screen.save_state();
  screen.help_row();
  int visible = 0;
  for (char c : text)
    if (static_cast<std::uint8_t>(c) > 10) ++visible;
  screen.goto_xy(40 - visible / 2, 1);
  int x = screen.where_x();
  for (char c : text) {
    switch (c) {
      case kHelpBlink: screen.set_attr(screen.attr() ^ kBlinkBit); break;
      case kHelpHighlight: screen.set_attr(screen.colours().highlight); break;
      case kHelpNormal: screen.set_attr(screen.colours().normal); break;
      default: screen.write_text(x++, 1, std::string_view(&c, 1), screen.attr());
    }
  }
  screen.restore_state(saved);
}

}  // namespace payroll
