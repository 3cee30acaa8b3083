// The layout of the two main menus, drawn anew every time a menu bar is shown: the top bar,
// the double frame of rows 2-5 with the spaced menu title, the item labels on two lines and
// the title of the current service over the frame. Leaves the window on the full screen.
#pragma once

#include <string_view>

#include "shell/menu_state.h"
#include "store/settings.h"
#include "ui/screen.h"

namespace payroll {

/// Each of the five items of a menu bar is 15 columns wide and 2 rows high.
inline constexpr int kMenuItemWidth = 15;
inline constexpr int kMenuItems = 5;

/// `service_title` is the title field of the current service (trailing blanks are removed).
void draw_menu_screen(Screen& screen, MenuKind kind, const Settings& settings,
                      std::string_view service_title);

/// The menu screen drawn anew with `item` highlighted and no key read: the frame above a
/// submenu, naming the service that is current now.
void show_menu_bar(Screen& screen, MenuKind kind, const Settings& settings,
                   std::string_view service_title, int item);

}  // namespace payroll
