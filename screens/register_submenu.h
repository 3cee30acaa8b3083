// A submenu of the register menu ("ΜΗΤΡΩΟ"): the menu screen drawn again with the register
// menu's item `menu_item` highlighted, and the submenu's labels framed below it, one a row,
// from column `x` of row 6; each item chosen is run, until Esc. Nothing fails here; what an
// item throws goes through.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/session.h"

namespace payroll {

/// `run_item` gets the item chosen (1-based); the last choice is offered again. On Esc the
/// banner area is cleared and the window is the full screen again.
void run_register_submenu(Session& s, int menu_item, int x, const std::vector<std::string>& labels,
                          const std::function<void(int item)>& run_item);

}  // namespace payroll
