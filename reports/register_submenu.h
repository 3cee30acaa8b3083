// A submenu of the register menu ("ΜΗΤΡΩΟ"): the menu screen drawn again with the register
// menu's item `menu_item` highlighted, and the submenu's labels framed below it, one a row,
// from column `x` of row 6. Nothing fails.
#pragma once

#include <string>
#include <vector>

#include "shell/session.h"

namespace payroll {

/// The item chosen (1-based, the last choice offered first) in `item`; false on Esc.
bool choose_register_submenu_item(Session& s, int menu_item, int x,
                                  const std::vector<std::string>& labels, int& item);

}  // namespace payroll
