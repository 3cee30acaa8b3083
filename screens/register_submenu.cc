/*
 * Draws a boxed list under the menu bar, passes the row picked to the caller's callback, and
 * repeats until Esc.
 */
#include "screens/register_submenu.h"

#include "platform/keys.h"
#include "shell/menu_screen.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kSubmenuY = 6;
constexpr int kSubmenuWidth = 20;

// False on Esc; otherwise `item`, counted from 1, holds the row picked.
bool choose_item(Session& s, int menu_item, int x, const std::vector<std::string>& labels,
                 int& item) {
  Screen& screen = s.screen;
  // Bar and box are redrawn on every pass, as the item just run may have drawn over them.
  show_menu_bar(screen, s.menus.menu_kind, s.settings, s.current_title(), menu_item);
  screen.box(x, kSubmenuY, kSubmenuWidth, static_cast<int>(labels.size()), kDoubleFrame);
  for (std::size_t i = 0; i < labels.size(); ++i)
    screen.write_text(1, static_cast<int>(i) + 1, labels[i], screen.colours().normal);
  const bool escaped = vertical_list(screen, kSubmenuWidth, item) == keys::kEsc;
  screen.full_screen();
  return !escaped;
}

}  // namespace

void run_register_submenu(Session& s, int menu_item, int x, const std::vector<std::string>& labels,
                          const std::function<void(int item)>& run_item) {
  // Lives outside the loop, so after item 3 returns the list reopens on 3.
  int item = 1;
  while (choose_item(s, menu_item, x, labels, item)) run_item(item);
  s.screen.banner_area();
  s.screen.full_screen();
}

}  // namespace payroll
