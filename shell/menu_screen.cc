/*
 * Draws the screen behind a main menu's bar. draw_menu_screen picks the texts of the menu kind,
 * frames rows 2 to 5, writes the labels inside the frame and lays the service title over its top
 * line; show_menu_bar does the same and then marks one item.
 */
#include "shell/menu_screen.h"

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "shell/banner.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

struct Labels {
  std::string_view title;
  int line_1_column;
  std::string line_1;
  int line_2_column;
  std::string line_2;
};

// Each second line is placed to stand under its first. In the payroll menu the first label pair
// starts at 4 and 3, and padding to 17 puts the next word at 3 + 17 = 20, the column where the
// first line's second label begins (4 + 6 letters + 10 blanks).
Labels labels(MenuKind kind) {
  if (kind == MenuKind::payroll)
    return {" ΜΙΣΘΟΔΟΣΙΑ "_cp, 4,
            std::string("Αρχείο          Μισθοδοτικές      Αλλες       Βοηθητικά     Τέλος"_cp), 3,
            pad(" εκπαιδευτικών"_cp, 17, 'L') +
                std::string("καταστάσεις     Εκτυπώσεις    προγράμματα   εργασιών"_cp)};
  return {" ΜΗΤΡΩΟ "_cp, 2,
          std::string("   Διαχείριση     Εκτυπώσεις       Τέλος        Βοηθητικά        Τέλος "_cp), 2,
          std::string("   μητρώου                         έτους        προγράμματα      Εργασιών"_cp)};
}

}  // namespace

void draw_menu_screen(Screen& screen, MenuKind kind, const Settings& settings,
                      std::string_view service_title) {
  const ColourScheme& c = screen.colours();
  Labels l = labels(kind);
  draw_top_bar(screen, settings);
  screen.set_window(1, 2, kScreenColumns, 5);
  screen.set_attr(c.normal);
  screen.clear();
  screen.draw_frame(spread(l.title), kDoubleFrame, c.title, c.normal);
  screen.write_text(l.line_1_column, 1, l.line_1, c.normal);
  screen.write_text(l.line_2_column, 2, l.line_2, c.normal);
  // The service title lies on the frame's own top row, which is out of reach until positions count
  // from the whole screen again.
  screen.full_screen();
  // Without the trim the field's trailing blanks would wipe out part of the frame line.
  screen.write_text(2, 2, trim_right(service_title), c.title);
}

void show_menu_bar(Screen& screen, MenuKind kind, const Settings& settings,
                   std::string_view service_title, int item) {
  draw_menu_screen(screen, kind, settings, service_title);
  int shown = -item;  // highlighted only
  menu_bar(screen, kMenuItemWidth, kMenuItems, shown);
}

}  // namespace payroll
